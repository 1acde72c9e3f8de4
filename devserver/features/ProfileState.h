#pragma once

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace cardora::devserver {

/// An account's achievements and play statistics, as its profile pages show them.
struct ProfileState {
    /// By achievement id: the count reached, whether it is gained, and whether its reward was taken.
    struct Achievement {
        QString progress{};
        bool isGained = false;
        bool isClaimed = false;
    };

    /// Also the order of the reply; gained ones also count as the newest, last first.
    std::map<int, Achievement> achievements{};
    std::vector<int> gainedOrder{};

    /// The 24 counters of the statistics, by scope "a" to "e".
    std::map<QString, std::array<int, 24>> statistics{};

    void gain(int id, bool isClaimed = false) {
        achievements[id].isGained = true;
        achievements[id].isClaimed = isClaimed;
        gainedOrder.push_back(id);
    }
};

} // namespace cardora::devserver
