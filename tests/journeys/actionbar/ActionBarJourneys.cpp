/*
 * Plays poker hands against a scripted server and checks both what the action bar shows and what
 * reaches the server. Bar seats the player with a fixed stack and fixed blinds, so that expected
 * amounts follow from the opponents' scripted moves. Its helpers wait for a control and its tap
 * guard before they tap, and nextRequest() then reads the bet from the server's journal. Bets are
 * counted over a whole test, so expected ones must be taken through nextRequest() in order; tests
 * that expect silence look at the count itself.
 */
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/OperationRequestData.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/controls/OperationCheck.h"
#include "features/actionbar/controls/OperationTimeoutTip.h"
#include "features/actionbar/controls/RoomTip.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/model/Model.h"
#include "platform/widgets/Slider.h"
#include "protocol/CommonFunction.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
namespace RoomRequest = devserver::RoomRequest;

using Moves = decltype(devserver::Opponent::moves);
using Request = std::pair<int, qint64>;
constexpr Request FOLD{OperationRequestData::OP_TYPE_FOLD, 0};
constexpr Request CHECK{OperationRequestData::OP_TYPE_CHECK, 0};

// Calls, raises and all-ins share one type. The chips are those added now, not the round's total:
// calling a raise to 400K from the big blind of 100K sends 300K.
constexpr Request bet(qint64 chips) {
    return {OperationRequestData::OP_TYPE_CALL, chips};
}

/// The player has 10M in seat 0 at blinds of 50K and 100K.
class Bar : public TableJourney {
protected:
    /// With the button at seat 2, seat 4 posts the small blind, the player the big one and acts last.
    void sitInBigBlind(const Moves& first = {}, const Moves& second = {}) {
        // Seat 2 takes its moves from `first` and seat 4 from `second`. Before the flop seat 2
        // opens and the player comes last; afterwards seat 4 opens and the player follows.
        sitAt({.opponents = {{.seat = 2, .chips = 20'000'000, .moves = first},
                             {.seat = 4, .chips = 20'000'000, .moves = second}},
               .deals = {{.player = "As Ks", .button = 2}}});
    }

    [[nodiscard]] int received(int command) { return server.journal().count(Link::Room, command); }

    /// The one action that the server receives once the action has been taken.
    [[nodiscard]] Request nextRequest() {
        // Counting up before the wait keeps an earlier request from satisfying it, and the
        // equality catches a request too many. The body holds the type in one byte, then the chips
        // in eight.
        ++_requestCount;
        waitUntil([this] { return received(RoomRequest::BET) >= _requestCount; }, "the player's action");
        EXPECT_EQ(received(RoomRequest::BET), _requestCount);
        auto body = server.journal().last(Link::Room, RoomRequest::BET);
        const int type = body.i8();
        return {type, body.i64()};
    }

    template <class... Args>
    void tapWhenShown(const QString& textId, const Args&... args) {
        // The search stays inside the bar because the same text may stand elsewhere. A control
        // that has just come up ignores taps, so without the guard's wait the tap would do
        // nothing.
        const Query control = textOf(textId, args...).within(ofType<BarControls>());
        waitFor(control);
        waitForTheTapGuard(control);
        tap(control);
    }

    void openRaisePanel() {
        waitForOwnTurn();
        tapWhenShown("ROOM.RAISE");
    }

    /// The thumb travels 268 design pixels.
    void dragThumb(double fromValue, double toValue) {
        // One unit of value is 2.68 design pixels, and the value grows upwards while y grows
        // downwards, hence the minus: going from 0 to 20 moves the thumb up by 53.6.
        const Slider& slider = OperationManager::controls().raiseSlider->slider();
        const QPointF thumb = slider.localToGlobal(slider.thumbCenter());
        drag(thumb, thumb - at(0, (toValue - fromValue) * 2.68));
    }

    [[nodiscard]] bool hasTick() const { return sees(picture("room-operation-check-selected-icon")); }

    void waitToBeAway() {
        sitInBigBlind();
        waitForOwnTurn();
        waitFor(ofType<OperationTimeoutTip>());
    }

private:
    int _requestCount = 0;
};

TEST_F(Bar, ADoubleTapOnTheFeltChecksOnlyOnTheOwnTurn) {
    // Taps 100 ms apart count as a double tap and taps 300 ms apart do not. The last wait keeps a
    // pair from joining up with the next.
    const auto tapFeltTwice = [this](Duration pause) {
        tapAt(at(840, 330));
        advance(pause);
        tapAt(at(840, 330));
        advance(300ms);
    };
    sitInBigBlind();
    waitFor(textOf("ROOM.CALL_ANY"));
    tapFeltTwice(100ms);
    waitForOwnTurn();
    tapFeltTwice(300ms);
    EXPECT_EQ(received(RoomRequest::BET), 0);

    tapFeltTwice(100ms);
    EXPECT_EQ(nextRequest(), CHECK);
}

TEST_F(Bar, CallsWhatItsButtonShowsAndNoMoreThanTheSeatHolds) {
    sitInBigBlind({Move::raiseTo(400'000), Move::allIn()}, {Move::fold()});
    waitForOwnTurn();
    shot("actionbar/call");
    tapWhenShown("ROOM.CALL", "$300K");
    EXPECT_EQ(nextRequest(), bet(300'000));

    advance(500ms);
    act(Move::check());
    EXPECT_EQ(nextRequest(), CHECK);
    waitForOwnTurn();
    // Calling 300K on top of the 100K blind leaves 9.6M of the 10M. Seat 2's all-in is larger, so
    // a call takes the whole stack and no raise remains.
    EXPECT_FALSE(OperationManager::controls().raiseButton->isEnabled());
    tapWhenShown("ROOM.CALL", "$9.6M");
    EXPECT_EQ(nextRequest(), bet(9'600'000));
}

TEST_F(Bar, RaisesWhatTheSliderShowsAndOpensAtTheMinimumAgain) {
    sitInBigBlind();
    openRaisePanel();
    EXPECT_TRUE(sees(text("$100K").within(ofType<RaiseSlider>())));
    EXPECT_EQ(sounds().count("WheelTick"), 0);

    dragThumb(0, 20);
    EXPECT_TRUE(sees(text("$1.1M").within(ofType<RaiseSlider>())));
    EXPECT_GT(sounds().count("WheelTick"), 0);
    shot("actionbar/raise");
    tapWhenShown("ROOM.CONFIRM");
    EXPECT_EQ(nextRequest(), bet(1'100'000));
    EXPECT_FALSE(sees(ofType<RaiseSlider>()));

    advance(500ms);
    // The slider must have forgotten the drag: confirming without touching it sends the minimum of
    // 100K, not the 1.1M of the turn before.
    openRaisePanel();
    tapWhenShown("ROOM.CONFIRM");
    EXPECT_EQ(nextRequest(), bet(100'000));
}

TEST_F(Bar, PresetsAreSharesOfThePotOrThreeTimesTheLastStep) {
    sitInBigBlind({Move::raiseTo(400'001)}, {Move::fold()});
    openRaisePanel();
    shot("actionbar/presets");
    // The pot is 400,001 + 50,000 + 100,000 = 550,001. A minimum raise takes 300,001 to call and
    // as much again, 600,002, so even the full pot is too little and these taps send nothing.
    for (const char* belowMinimum : {"ROOM.ALL_POOL", "ROOM.THREE_QUARTER_POOL", "ROOM.HALF_POOL"})
        tapWhenShown(belowMinimum);
    tapWhenShown("ROOM.TRIPLE");
    EXPECT_EQ(nextRequest(), bet(1'200'003));

    advance(500ms);
    openRaisePanel();
    // The player has put in 100,000 + 1,200,003, seat 2 has matched it, and seat 4 left 50,000
    // behind. Three quarters of that pot are 1,987,504.5, sent rounded up.
    EXPECT_EQ(screen().getTotalChipsInTable(), 2'650'006);
    tapWhenShown("ROOM.THREE_QUARTER_POOL");
    EXPECT_EQ(nextRequest(), bet(1'987'505));
}

// Another seat's small blind offers no step: after a short big blind the step is what that blind put in.
TEST_F(Bar, AShortBigBlindAndNotTheSmallBlindSetsTheRaiseStep) {
    // Seat 2 posts the small blind of 50K in full, while seat 4 has just 30K towards the big blind
    // of 100K.
    sitAt({.opponents = {{.seat = 2, .chips = 20'000'000}, {.seat = 4, .chips = 30'000}},
           .deals = {{.player = "As Ks", .button = 0}}});
    waitForOwnTurn();
    EXPECT_EQ(OperationManager::currentMaxRaiseChips(), 30'000);
}

TEST_F(Bar, TheTopOfTheSliderOffersAllInOnceTheButtonsAreRestored) {
    sitInBigBlind();
    openRaisePanel();
    // With the raise buttons off, neither the all-in icon nor a preset may send. The nextRequest()
    // at the end would count such a bet as one too many.
    OperationManager::controls().raiseSlider->setRaiseButtonIsEnabled(false);
    dragThumb(0, 110);
    advance(1s);
    shot("actionbar/all-in");
    tap(picture("room-raise-all-in-icon2"));
    tapWhenShown("ROOM.ALL_POOL");

    // Showing the case again enables the buttons and takes the slider back from the top, so the
    // icon is gone until the next drag.
    OperationManager::showEnabledCase1();
    openRaisePanel();
    EXPECT_FALSE(sees(picture("room-raise-all-in-icon2")));
    dragThumb(0, 110);
    tap(picture("room-raise-all-in-icon2"));
    EXPECT_EQ(nextRequest(), bet(9'900'000));
}

TEST_F(Bar, TheOnlyPossibleRaiseTakesOneTap) {
    // A full raise over 7M adds another 6.9M and would have to reach 13.9M, but the player has
    // 10M. All-in is the one raise left, so the button itself carries its amount.
    sitInBigBlind({Move::raiseTo(7'000'000)}, {Move::fold()});
    waitForOwnTurn();
    shot("actionbar/one-raise");
    waitForTheTapGuard(exactly(OperationManager::controls().raiseButton));
    tap(textContaining("$9.9M").within(exactly(OperationManager::controls().raiseButton)));
    EXPECT_EQ(nextRequest(), bet(9'900'000));
}

TEST_F(Bar, IsDisabledJustBeforeTheTurnEndsExceptInTheTutorial) {
    sitInBigBlind();
    waitForOwnTurn();
    // The bar still works 19.4 s into the turn and is disabled by 19.6 s, so the fold tapped then
    // is not sent.
    advance(19400ms);
    EXPECT_EQ(OperationManager::currentCase(), BarCase::CanCheck);
    advance(200ms);
    tapWhenShown("ROOM.FOLD");
    advance(100ms);
    EXPECT_EQ(received(RoomRequest::BET), 0);
    shot("actionbar/disabled");

    table().stand(*table().seat(0));
    advance(1s);
    // The flag goes into the model before the bar is shown. The player has stood up, so the cases
    // are called up by hand; 21 s is longer than what disabled the bar above.
    model().setData(ModelKeys::USER_IN_TUTOTIA,
                    make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = true}));
    OperationManager::showEnabledCase1();
    OperationManager::showEnabledCase4();
    advance(21s);
    EXPECT_EQ(OperationManager::currentCase(), BarCase::CanCheck);
}

struct Ticked {
    const char* name;
    const char* box;
    /// What the first opponent does before the box is ticked; the second then calls.
    devserver::Move opening;
    // Empty when the tick must send nothing and leave the decision to the player.
    std::optional<Request> request;
};

class AutomaticAction : public Bar, public testing::WithParamInterface<Ticked> {};

TEST_P(AutomaticAction, IsCarriedOutWhenTheTurnComes) {
    sitInBigBlind({GetParam().opening});
    // The boxes come up afresh after an opponent's action, so a tick set before seat 2 has bet
    // would be cleared.
    waitUntil([this] { return seat(2).seatData()->betInChips > 0; }, "the first action");
    advance(800ms);
    tapWhenShown(GetParam().box, "$200K");
    shot(QString("actionbar/ticked-") + GetParam().name);
    if (const auto expected = GetParam().request) {
        EXPECT_EQ(nextRequest(), *expected);
        EXPECT_EQ(OperationManager::isSelfFold(), *expected == FOLD);
    } else {
        waitForOwnTurn();
        advance(1s);
        EXPECT_EQ(OperationManager::currentCase(), BarCase::CanCheck);
        EXPECT_EQ(received(RoomRequest::BET), 0);
    }
}

constexpr auto LIMP = devserver::Move::call();
constexpr auto RAISE = devserver::Move::raiseTo(300'000);

// After a limp the player is level with the table, so CHECK_OR_FOLD checks; after the raise to
// 300K there is 200K to call, so the same box folds. CALL_ANY with nothing to call sends no
// request.
INSTANTIATE_TEST_SUITE_P(Boxes, AutomaticAction,
                         testing::Values(Ticked{"Check", "ROOM.AUTO_CHECK", LIMP, CHECK},
                                         Ticked{"CheckWhenLevel", "ROOM.CHECK_OR_FOLD", LIMP, CHECK},
                                         Ticked{"FoldWhenBehind", "ROOM.CHECK_OR_FOLD", RAISE, FOLD},
                                         Ticked{"Call", "ROOM.AUTO_CALL", RAISE, bet(200'000)},
                                         Ticked{"CallAny", "ROOM.CALL_ANY", RAISE, bet(200'000)},
                                         Ticked{"CallNothing", "ROOM.CALL_ANY", LIMP, {}}),
                         [](const auto& each) { return each.param.name; });

TEST_F(Bar, AReRaiseUnticksAutoCall) {
    sitInBigBlind({Move::raiseTo(300'000)}, {Move::raiseTo(900'000)});
    tapWhenShown("ROOM.AUTO_CALL", "$200K");
    EXPECT_TRUE(hasTick());
    waitForOwnTurn();
    advance(1s);
    EXPECT_EQ(received(RoomRequest::BET), 0);
    // The tick agreed to 200K. Seat 4's raise to 900K makes the call 900K - 100K = 800K, so the
    // player must decide again.
    EXPECT_TRUE(sees(textOf("ROOM.CALL", "$800K")));
}

TEST_F(Bar, ATickDoesNotReachTheNextHand) {
    sitInBigBlind({Move::fold()}, {Move::fold()});
    // Nobody acts before the player in the next hand, so no new set of boxes clears the tick.
    table().croupier().script({.button = 0});
    tapWhenShown("ROOM.CHECK_OR_FOLD");
    EXPECT_TRUE(hasTick());
    waitForGameOver();
    waitForOwnTurn();
    advance(1s);
    EXPECT_EQ(received(RoomRequest::BET), 0);
    // On the button the player has posted no blind and must call; a tick that survived would have
    // folded by now.
    EXPECT_EQ(OperationManager::currentCase(), BarCase::MustCall);
}

TEST_F(Bar, ATickDoesNotReachTheNextTable) {
    sitInBigBlind({Move::stall()});
    tapWhenShown("ROOM.CALL_ANY");
    EXPECT_TRUE(hasTick());
    screen().returnToHall();
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_EQ(OperationManager::currentCheckFlag(), AUTO_NOTHING);
}

TEST_F(Bar, ShowsTheCardsOfAHandThatWasWonUnseen) {
    sitInBigBlind({Move::fold()}, {Move::fold()});
    waitFor(textOf("ROOM.SHOW_HAND_CARD"));
    shot("actionbar/show-cards");
    tapWhenShown("ROOM.SHOW_HAND_CARD");
    advance(500ms);
    shot("actionbar/cards-shown");
    EXPECT_EQ(received(RoomRequest::SHOW_CARDS), 1);
    EXPECT_FALSE(sees(textOf("ROOM.SHOW_HAND_CARD")));
}

// The next hand's boxes come where "Lật bài" stood, and the turn's buttons where the boxes stood: a tap meant
// for the control before, a moment ago, neither ticks a box nor opens the raise.
TEST_F(Bar, AControlThatHasJustComeUpUnderTheFingerTakesNoTapForAMoment) {
    sitInBigBlind({Move::fold()}, {Move::fold()});
    waitFor(textOf("ROOM.SHOW_HAND_CARD").within(ofType<BarControls>()));
    const QPointF spot = centerOf(textOf("ROOM.SHOW_HAND_CARD").within(ofType<BarControls>()));
    const auto boxUnder = [this, spot] {
        for (const auto& box : findAll(ofType<OperationCheck>().within(ofType<BarControls>())))
            if (box->stageBounds().contains(spot))
                return true;
        return false;
    };
    waitUntil(boxUnder, "the next hand's boxes");
    shot("actionbar/boxes-where-the-cards-were-shown");
    tapAt(spot);
    EXPECT_FALSE(hasTick()) << "a tap meant for the show-cards button";

    waitForOwnTurn();
    tapAt(spot);
    advance(100ms);
    EXPECT_FALSE(OperationManager::controls().raiseSlider->isVisible()) << "a tap meant for the box";
    EXPECT_EQ(received(RoomRequest::BET), 0);

    // The same spot opens the panel once the guard has run out, so the taps before were refused
    // for their timing and not for missing the button.
    advance(BarControls::TAP_GUARD);
    tapAt(spot);
    advance(300ms);
    EXPECT_TRUE(OperationManager::controls().raiseSlider->isVisible()) << "a tap once the guard is over";
}

TEST_F(Bar, BuysInAgainEvenIfAnotherPlayerStandsUpFirst) {
    sitInBigBlind({Move::raiseTo(300'000)});
    act(Move::fold());
    EXPECT_EQ(nextRequest(), FOLD);
    waitFor(textOf("ROOM.BUY_IN_CHIPS", "$10M"));
    shot("actionbar/buy-in-again");

    // The delay leaves a second in which seat 4 stands up first; that must not pass for the
    // player's own stand-up.
    server.on(Link::Room, RoomRequest::STAND).delay(1s);
    tapWhenShown("ROOM.BUY_IN_AGAIN");
    table().stand(*table().seat(4));
    waitUntil([] { return !SeatManager::selfInSeat(); }, "the stand-up");
    waitUntil(&SeatManager::selfInSeat, "the new seat");
    EXPECT_EQ(SeatManager::selfSeatId(), 0);
    EXPECT_EQ(table().seat(0)->chips, 10'000'000);
}

TEST_F(Bar, OffersASpectatorAQuickSeat) {
    server.hold({.chips = 3'000'000});
    watch({.opponents = {{.seat = 2}, {.seat = 6}}});
    EXPECT_TRUE(sees(textOf("ROOM.BUY_IN_CHIPS", "$3M")));
    EXPECT_TRUE(sees(textOf("ROOM.MULTILINE_ROOM_INFO", table().id(), "50K", "100K")));
    shot("actionbar/quick-sit");
    tapWhenShown("ROOM.PLAY_NOW");
    waitUntil(&SeatManager::selfInSeat, "the seat");
    EXPECT_EQ(chipsAt(SeatManager::selfSeatId()), 3'000'000);
}

TEST_F(Bar, AWideButtonHiddenUnderTheFingerDoesNothingWhenItIsLifted) {
    server.hold({.chips = 3'000'000});
    watch({.opponents = {{.seat = 2}, {.seat = 6}}});
    // In the second round the button is back before the finger lifts; the press began before it
    // was hidden and still must not count.
    for (const bool showsAgain : {false, true}) {
        OperationManager::showQuickSitdownBtn();
        press(centerOf(textOf("ROOM.PLAY_NOW").within(ofType<BarControls>())));
        OperationManager::showDisabledCase();
        if (showsAgain)
            OperationManager::showQuickSitdownBtn();
        release();
        advance(1s);
        EXPECT_FALSE(SeatManager::selfInSeat()) << showsAgain;
    }
}

TEST_F(Bar, GivesAdviceAtAFullTable) {
    watch({.rules = {.seats = 2}, .opponents = {{.seat = 2}, {.seat = 6}}});
    answer("ROOM.ROOM_QUICK_CHANGE_TABLE_DESC", "ROOM.ROOM_CONTINUE_TO_WATCH");
    const QStringList tips = Localization::getStringArray("COMMON.TIPS_TEXT_ARR");
    // The first tip is not known in advance, so its place in the list is looked up. The remainder
    // makes the last tip lead on to the first.
    const auto first = tips.indexOf(textsIn(ofType<RoomTip>()).join(""));
    ASSERT_GE(first, 0);
    advance(15s);
    shot("actionbar/tips");
    EXPECT_TRUE(sees(text(tips[(first + 1) % tips.size()])));
}

TEST_F(Bar, TheAwayOverlayCountsDownAndATouchReturnsToTheSeat) {
    waitToBeAway();
    EXPECT_TRUE(sees(textOf("ROOM.OPERATION_TIMEOUT_TEXT", "05:00")));
    // 300 - 61.5 leaves 238.5 s, shown as 03:59. The half second keeps the check away from the
    // moment the text changes.
    advance(61500ms);
    EXPECT_TRUE(sees(textOf("ROOM.OPERATION_TIMEOUT_TEXT", "03:59")));
    shot("actionbar/away");

    tapAt(at(200, 400));
    advance(200ms);
    EXPECT_FALSE(sees(ofType<OperationTimeoutTip>()));
    EXPECT_FALSE(table().seat(0)->isAway);
}

// Once the held seat is given up the overlay has nothing left to count down to or to return to.
TEST_F(Bar, TheAwayOverlayEndsWithTheSeatThatItHeld) {
    waitToBeAway();
    advance(295s);
    EXPECT_TRUE(sees(ofType<OperationTimeoutTip>()));
    waitUntil([this] { return !SeatManager::selfInSeat(); }, "the seat to be given up", 10s);
    advance(200ms);
    EXPECT_FALSE(sees(ofType<OperationTimeoutTip>()));
    EXPECT_FALSE(OperationManager::selfAFK());
    // The overlay has closed by itself, without asking the server for a seat that is no longer
    // held.
    EXPECT_EQ(received(RoomRequest::BACK), 0);
}

TEST_F(Bar, TheAwayOverlayOutlastsAReconnectButNotTheTable) {
    waitToBeAway();
    suspend();
    resume();
    waitUntil([this] { return received(RoomRequest::LOGIN) == 2; }, "the new login");
    waitForTable();
    EXPECT_TRUE(OperationManager::selfAFK());
    // A second notice of the same absence must not stack another overlay on the one that is up.
    table().sendToAll(devserver::Packet(devserver::RoomMessage::AWAY).i8(0).i32(300));
    advance(1s);
    EXPECT_EQ(count(ofType<OperationTimeoutTip>()), 1);

    devserver::Table& next = server.stage({});
    CommonFunction::playNow();
    waitUntil([&] { return next.seatOf(server.player().uid) != nullptr; }, "the next table");
    EXPECT_FALSE(sees(ofType<OperationTimeoutTip>()));

    next.markAway(*next.seatOf(server.player().uid));
    waitFor(ofType<OperationTimeoutTip>());
    screen().returnToHall();
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_FALSE(OperationManager::selfAFK());
    EXPECT_EQ(received(RoomRequest::BACK), 0);
}

} // namespace

} // namespace cardora
