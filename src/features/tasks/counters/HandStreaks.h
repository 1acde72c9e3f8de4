#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Owner.h"

namespace cardora {

/// The hand that has just been counted, for the reports that a streak sends.
struct CountedHand {
    int tableId = 0;
    int tableLevel = 0;
    int roundCount = 0;
};

/// The streaks of won hands, which the server's statistics hear of and which a share card celebrates.
/// They live in memory only, and any hand that is not won ends them all.
class HandStreaks : public Owner {
public:
    /// A won hand, with its statistics requests and share cards.
    void win(const CountedHand& hand);
    /// Ends every streak.
    void reset();

    /// The won pairs and threes that make the two streak tasks, counted once and started afresh.
    [[nodiscard]] bool takePair();
    [[nodiscard]] bool takeThree();

private:
    void countQuickWin(const CountedHand& hand);
    static void reportStreak(const CountedHand& hand, int type);
    void offerShare(int wins) const;

    int _winningStreak1 = 0;
    int _winningStreak2 = 0;
    int _winningStreak3 = 0;
    /// When the quick streak's first win came.
    Duration _currentTime{};
    int _winningStreak4 = 0;
    int _winningStreak5 = 0;
    int _winningStreak6 = 0;
};

} // namespace cardora
