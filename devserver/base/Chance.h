#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace cardora::devserver {

/// The servers' own seeded dice, so that what a client in the same process draws never changes a deal.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : _engine(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(_engine); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <typename List>
    const auto& oneOf(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937 _engine;
};

} // namespace cardora::devserver
