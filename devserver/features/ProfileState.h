#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;

/// An account's achievements and play statistics, as its profile pages show them.
struct ProfileState {
    static constexpr std::string_view KEPT_AS = "profile";

    /// By achievement id: the count reached, whether it is gained, and whether its reward was taken.
    struct Achievement {
        QString progress{};
        bool isGained = false;
        bool isClaimed = false;
    };

    /// Also the order of the reply; gained ones also count as the newest, last first.
    std::map<int, Achievement> achievements{};
    std::vector<int> gainedOrder{};

    static constexpr int COUNTERS = 24;
    /// Counters carried from before the servers counted hands themselves, by scope "a" to "e"; the reply adds
    /// them to those of the days.
    std::map<QString, std::array<int, COUNTERS>> statistics{};
    /// The counters of the hands and moves of each day, by the day's number.
    std::map<std::int64_t, std::array<int, COUNTERS>> daily{};

    /// What the counted achievements have reached.
    int hands = 0;
    int wins = 0;
    int streak = 0;
    int allInWins = 0;

    void gain(int id, bool isClaimed = false) {
        achievements[id].isGained = true;
        achievements[id].isClaimed = isClaimed;
        gainedOrder.push_back(id);
    }
};

void keep(Keeper& keeper, ProfileState& profile);

} // namespace cardora::devserver
