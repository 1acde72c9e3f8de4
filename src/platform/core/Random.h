#pragma once

#include <QByteArray>

#include <cstdint>
#include <iterator>
#include <utility>

namespace cardora {

/// A seedable source of chance that gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// The game's own source, seeded by the system unless a test assigns another.
    static Random& shared();

    std::uint64_t next();

    /// From 0 up to, but not including, 1.
    double unit();

    /// From 0 up to, but not including, `count`; 0 when there is nothing to choose from.
    int below(int count);

    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

    bool chance(double probability) { return unit() < probability; }

    template <class Sequence>
    auto pick(const Sequence& items) {
        return items[below(int(std::size(items)))];
    }

    template <class Sequence>
    void shuffle(Sequence& items) {
        for (int remaining = int(std::size(items)); remaining > 1; --remaining)
            std::swap(items[remaining - 1], items[below(remaining)]);
    }

private:
    std::uint64_t _state;
};

/// Bytes for a secret, from the system's own source: never seeded and never the same twice, in tests too.
[[nodiscard]] QByteArray secretBytes(int count);

} // namespace cardora
