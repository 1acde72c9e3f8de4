#include "devserver/features/LuckyPot.h"
#include "devserver/poker/Card.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/store/popup/StorePopUp.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "tests/support/TableJourney.h"

#include <functional>

namespace cardora {

namespace {

constexpr int OWN_SEAT = 0;
constexpr int FOUR_OF_A_KIND = 9;

/// A window at the table and the tap that closes it.
struct Closing {
    const char* name;
    std::function<void()> open;
    Query window;
    Query close;
};

class TapAfterClosing : public TableJourney {};

// The tap that follows the one that closed a window acts, however soon it comes: nothing of the window is
// left to take it.
TEST_F(TapAfterClosing, TheNextTapAtTheTableActsAtOnce) {
    // A table that sells lucky-pot tickets.
    sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
    advance(2s);
    const Query tasks = ofType<RoomTaskPopUp>();
    const Closing cases[] = {
        {"the own card", [&] { tapAt(seat(OWN_SEAT).stageBounds().center()); }, ofType<SelfUserInfoPopUp>(),
         named("close").within(ofType<SelfUserInfoPopUp>())},
        {"the store", [&] { tap(picture("room-head-icon-cash")); }, ofType<StorePopUp>(),
         named("close").within(ofType<StorePopUp>())},
        {"the lucky pot's win",
         [&] {
             devserver::winLuckyPot(server.world(), server.player(), FOUR_OF_A_KIND,
                                    devserver::parseCards("As Ah Ac Ad Qs"));
         },
         ofType<LottoRewardPopUp>(), textOf("COMMON.CONFIRM").within(ofType<LottoRewardPopUp>())},
    };
    for (const Closing& closing : cases) {
        SCOPED_TRACE(closing.name);
        closing.open();
        waitFor(closing.window);
        advance(1s);
        tap(closing.close);
        tap(picture("room-head-icon-task"));
        advance(0.5s);
        EXPECT_FALSE(sees(closing.window));
        EXPECT_TRUE(sees(tasks)) << describeScreen().toStdString();
        pressBack();
        advance(0.5s);
        ASSERT_FALSE(sees(tasks));
    }
}

} // namespace

} // namespace cardora
