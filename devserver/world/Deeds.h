#pragma once

#include "devserver/world/Stakes.h"

#include <algorithm>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// The cash hands after which the game reports each hand-counting activity's progress once.
inline constexpr int HANDS_PER_ACTIVITY_REPORT = 10;

/// What the servers saw an account do, for the day's tasks to check. Each feature that serves such a deed
/// counts it here; the tasks take the difference from the start of the day, or the day's best.
struct Deeds {
    static constexpr std::string_view KEPT_AS = "deeds";

    int gifts = 0;
    int props = 0;
    int speakers = 0;
    int tickets = 0;
    int boxes = 0;
    /// Sit-and-go matches entered whose fee was not paid back, tournaments taken part in from their start
    /// and not called off, and sit-and-go matches won.
    int knockouts = 0;
    int tournaments = 0;
    int knockoutWins = 0;
    /// Hands played and won at cash tables, and won at the intermediate and the senior tier.
    int cashHands = 0;
    int cashWins = 0;
    int middleWins = 0;
    int seniorWins = 0;
    /// Two and three cash hands won in a row within a login, each run counted once and then begun again; a
    /// lost hand begins both again.
    int twoWinStreaks = 0;
    int threeWinStreaks = 0;
    int pairRun = 0;
    int threeRun = 0;
    /// The most chips that one cash hand won today, net of the player's own stake.
    Chips biggestWinToday = 0;
    int payments = 0;
    int shares = 0;
    int invitations = 0;

    /// A cash hand that the account played, with what it won net of its stake, at its table's tier.
    void countCashHand(Chips net, Field field) {
        ++cashHands;
        if (net <= 0) {
            pairRun = threeRun = 0;
            return;
        }
        ++cashWins;
        middleWins += field == Field::Intermediate ? 1 : 0;
        seniorWins += field == Field::Senior ? 1 : 0;
        countStreak(pairRun, 2, twoWinStreaks);
        countStreak(threeRun, 3, threeWinStreaks);
        biggestWinToday = std::max(biggestWinToday, net);
    }

    /// Whether the cash hands seen cover one more of an activity's reports, of which that many were taken: a
    /// report beyond them speaks of hands that nobody played.
    [[nodiscard]] bool coverAnotherReport(int taken) const {
        return (taken + 1) * HANDS_PER_ACTIVITY_REPORT <= cashHands;
    }

    /// A streak runs within one login, as the game counts it.
    void beginLogin() { pairRun = threeRun = 0; }
    /// What counts by the day begins again with each day of the servers' calendar.
    void beginDay() { biggestWinToday = 0; }

private:
    static void countStreak(int& run, int length, int& streaks) {
        if (++run >= length) {
            ++streaks;
            run = 0;
        }
    }
};

void keep(Keeper& keeper, Deeds& deeds);

} // namespace cardora::devserver
