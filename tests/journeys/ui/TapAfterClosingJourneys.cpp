#include "devserver/features/LuckyPot.h"
#include "devserver/poker/Card.h"
#include "features/minigames/lotto/LottoRewardPopUp.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/players/cards/UserInfoPopUp.h"
#include "features/store/popup/StorePopUp.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "tests/support/TableJourney.h"

#include <functional>

namespace cardora {

namespace {

constexpr int OWN_SEAT = 0;
constexpr int OTHER_SEAT = 2;
constexpr int LAST_SEAT = 8;
constexpr int FOUR_OF_A_KIND = 9;
/// Longer than the moment in which a tap is still taken as meant for a window that has just left.
constexpr auto A_MOMENT_LATER = 1s;

/// A window at the table and the tap that closes it.
struct Closing {
    const char* name;
    std::function<void()> open;
    Query window;
    Query close;
};

/// A window that leaves by itself, as the own turn comes.
struct Leaving {
    const char* name;
    std::function<void()> open;
    Query window;
};

/// What a player meant for a window: how it is pressed, and whether it acted on what lay beneath.
struct Meant {
    const char* name;
    std::function<void(QPointF)> press;
    std::function<bool()> acted;
};

class TapAfterClosing : public TableJourney {
public:
    [[nodiscard]] bool seesACard() const {
        return sees(ofType<UserInfoPopUp>()) || sees(ofType<SelfUserInfoPopUp>());
    }
};

/// Where a tap aimed at a window that stood there lands on a seat.
QPointF onASeatBeneath(QRectF window) {
    for (int seatId = 0; seatId <= LAST_SEAT; ++seatId) {
        if (const auto seat = SeatManager::getUserSeat(seatId);
            seat && seat->stageBounds().intersects(window))
            return seat->stageBounds().intersected(window).center();
    }
    throw std::runtime_error("no seat lies beneath the window");
}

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

// A window that gives way to the own turn leaves while the player may be reaching for it. The tap or the back
// key that comes at once was meant for it: the tap opens no card beneath, and the back key no table menu. A
// moment later both act.
TEST_F(TapAfterClosing, WhatWasMeantForAWindowThatLeftByItselfActsOnNothingBeneath) {
    const devserver::Deal othersFirst{.button = OTHER_SEAT};
    sitAt({.rules = {.smallBlind = 100},
           .opponents = {{.seat = OTHER_SEAT}, {.seat = 4}},
           .deals = std::vector(6, othersFirst)});
    const Leaving windows[] = {
        {"the own card", [&] { tapAt(seat(OWN_SEAT).stageBounds().center()); }, ofType<SelfUserInfoPopUp>()},
        {"another player's card", [&] { tapAt(seat(OTHER_SEAT).stageBounds().center()); },
         ofType<UserInfoPopUp>()},
        {"the lucky pot's win",
         [&] {
             devserver::winLuckyPot(server.world(), server.player(), FOUR_OF_A_KIND,
                                    devserver::parseCards("As Ah Ac Ad Qs"));
         },
         ofType<LottoRewardPopUp>()},
    };
    const Meant meants[] = {
        {"a tap on a seat beneath", [&](QPointF aimed) { tapAt(aimed); }, [&] { return seesACard(); }},
        {"the back key", [&](QPointF) { pressBack(); }, [&] { return sees(ofType<QuickSettingPanel>()); }},
    };
    for (const Leaving& leaving : windows) {
        for (const Meant& meant : meants) {
            SCOPED_TRACE(std::string(leaving.name) + ", " + meant.name);
            waitUntil([] { return SeatManager::selfInGame(); }, "the next hand");
            leaving.open();
            waitFor(leaving.window);
            const QPointF aimed = onASeatBeneath(find(leaving.window)->stageBounds());
            waitForOwnTurn();
            ASSERT_FALSE(sees(leaving.window)) << "it gives way to the own turn";
            meant.press(aimed);
            advance(0.5s);
            EXPECT_FALSE(meant.acted()) << describeScreen().toStdString();
            advance(A_MOMENT_LATER);
            meant.press(aimed);
            advance(0.5s);
            EXPECT_TRUE(meant.acted());
            pressBack();
            act(Move::fold());
            waitUntil([] { return !SeatManager::selfInGame(); }, "the fold");
        }
    }
}

} // namespace

} // namespace cardora
