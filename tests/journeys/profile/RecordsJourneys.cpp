#include "devserver/features/ProfileState.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

/// The places of the statistics' counters that a hand moves.
enum Counter { PLAYED = 0, WON = 1, REACHED_SHOWDOWN = 8, WON_AT_SHOWDOWN = 13, CALLS = 16, WON_FLUSH = 22 };

class Records : public TableJourney {
protected:
    devserver::ProfileState& profile() { return server.player().state.get<devserver::ProfileState>(); }

    [[nodiscard]] bool isGained(int id) { return profile().achievements[id].isGained; }

    std::array<int, devserver::ProfileState::COUNTERS>& today() {
        return profile().daily[server.world().calendar.today()];
    }
};

} // namespace

// The servers count what the player's own hands did: the statistics of the day and the achievements that
// the hands reach, each as it happens.
TEST_F(Records, AHandWonWithAFlushMovesTheStatisticsAndGainsItsAchievements) {
    sitAt({.opponents = {{.seat = 2, .chips = 4'000'000}},
           .deals = {{.player = "Ah 9h", .seats = {{2, "Kc Kd"}}, .board = "2h 7h Jh 3c 8s"},
                     {.player = "7d 2c", .seats = {{2, "As Ad"}}, .board = "Kh Qh 9c 4s 5d"}}});
    EXPECT_TRUE(profile().daily.empty());
    callDown();
    waitForGameOver();
    EXPECT_EQ(today()[PLAYED], 1);
    EXPECT_EQ(today()[WON], 1);
    EXPECT_EQ(today()[REACHED_SHOWDOWN], 1);
    EXPECT_EQ(today()[WON_AT_SHOWDOWN], 1);
    EXPECT_EQ(today()[WON_FLUSH], 1);
    EXPECT_GT(today()[CALLS] + today()[CALLS - 1], 0) << "the moves are counted";
    for (const int id : {1, 5, 13})
        EXPECT_TRUE(isGained(id)) << id;
    EXPECT_EQ(profile().achievements[2].progress, "1") << "10 hands to go for the next";
    EXPECT_FALSE(isGained(6));

    callDown();
    waitForGameOver();
    EXPECT_EQ(today()[PLAYED], 2);
    EXPECT_EQ(today()[WON], 1) << "a lost hand counts as played only";
    EXPECT_EQ(profile().achievements[2].progress, "2");
    EXPECT_EQ(profile().streak, 0);
}

} // namespace cardora
