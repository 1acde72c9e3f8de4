/*
 * Plays the slot machine in the drawer beside the table, by taps, drags and swipes and on auto
 * play. Most journeys sit down through sitAtSlotTable(), which returns the machine once its drawer
 * has reached the screen's edge, then queue a line of cards or script the server's reply, pull,
 * and let the clock run past the reel's stop. What the machine shows is held against the server:
 * its journal gives the number of spins and the last stake, its world the balance. The last test
 * mixes these cases over hundreds of spins to show that requests and money never drift apart.
 */
#include "devserver/features/SlotLuck.h"
#include "devserver/poker/Card.h"
#include "devserver/room/SlotMachine.h"
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/games/SlotSuccData.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/LoginSuccData.h"
#include "domain/social/OpenGraphStory.h"
#include "features/minigames/corner/RoomActContainer.h"
#include "features/minigames/lotto/SuperLottoPopUp.h"
#include "features/minigames/slot/BetChip.h"
#include "features/minigames/slot/FlashBar.h"
#include "features/minigames/slot/Handle.h"
#include "features/minigames/slot/SlotBonusPopUp.h"
#include "features/minigames/slot/SlotMachine.h"
#include "features/minigames/slot/SlotPokers.h"
#include "features/tabletop/cards/PokerCard.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "features/tutorial/offer/StartTutoriaPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/display/Image.h"
#include "platform/widgets/ScreenNavigator.h"
#include "platform/widgets/ToggleButton.h"
#include "tests/journeys/minigames/SlotDrawer.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"
#include "util/hand/CalculateCardType.h"

#include <set>

namespace cardora {

namespace {

using devserver::Link;
using devserver::SlotCommand::SPIN;

// Time given to a spin from the pull on. Where a check depends on the exact end, the tests wait
// for isSpinning() to turn false.
constexpr Duration SPIN_TIME = 4250ms;

/// At a table whose small blind is 100, with bets of twice the blind up to 1000.
class SlotMachines : public TableJourney {
protected:
    void SetUp() override {
        TableJourney::SetUp();
        // An empty SLOT_ROOT leaves the bets to the two values below: with a small blind of 100
        // the chips come to 200, 400 and 800, and 1600 would pass the limit of 1000. Tests with a
        // bet file set the field again before they sit down.
        server.nextLogin("SLOT_ROOT", Value());
        server.nextLogin("TIGER_MULTIPLE", 2);
        server.nextLogin("TIGER_MAX", 1000);
        context().addEventListener(CommandEventNames::SOCIAL_OG, {this, [this](const OpenGraphStory& story) {
                                                                      stories.append(story.type);
                                                                  }});
        context().addEventListener(UIEventNames::SHOW_TOP_TIP,
                                   {this, [this](const TopTipRequest& tip) { tips.append(tip.message); }});
    }

    // Without opponents by default, so no play at the table disturbs the money. The reference is
    // valid from here on because the wait ends only when the drawer exists.
    SlotMachine& sitAtSlotTable(Staging staging = {.rules = {.smallBlind = 100}, .opponents = {}}) {
        sitAt(staging);
        return drawer.waitUntilIn();
    }

    // Null until the table has made the drawer; the helpers below that dereference it need
    // sitAtSlotTable() first.
    [[nodiscard]] Ref<SlotMachine> machine() const { return drawer.machine(); }
    // Taps the tab, which works as a switch: called while the drawer is open, it closes it. The
    // call also lets the slide's time pass.
    void openDrawer() const { drawer.open(); }

    // Appends to the server's queue, so lines for several spins can be set up in advance.
    void forceNext(const char* line) {
        server.world().state.get<devserver::SlotMachine>().forcedLines.push_back(devserver::parseCards(line));
    }

    /// Sits down and wins four of a kind on a spin that the automatic button starts, the drawer closed while
    /// it turns.
    void winWithTheDrawerClosed() {
        SlotMachine& slot = sitAtSlotTable();
        forceNext("As Ah 4d 4c 4s");
        openDrawer();
        tap(exactly(refTo(&slot.autoButton())));
        advance(500ms);
        // This second tap closes the drawer while the reel turns. With the slide's 600 ms, about
        // 5350 ms pass after auto play is switched on, so the checks that follow come before the
        // next pull at six seconds.
        openDrawer();
        advance(SPIN_TIME);
    }

    // Grips the knob 20 layout units below the handle's origin and draws it down by 120. A drag
    // like this sends the spin at once, while a tap sends it after the lever has gone down.
    void pullByDrag() {
        const QPointF knob = machine()->handle().localToGlobal();
        drag(knob + QPointF(0, layoutScale(20)), knob + QPointF(0, layoutScale(140)));
    }

    [[nodiscard]] int spins() { return server.journal().count(Link::Slot, SPIN); }
    // The request begins with a 32-bit number that has to be read past before the 64-bit stake;
    // changing the order of the reads would give a wrong amount.
    [[nodiscard]] qint64 lastStake() {
        auto request = server.journal().last(Link::Slot, SPIN);
        request.i32();
        return request.i64();
    }
    [[nodiscard]] qint64 serverBalance() { return server.world().balance(server.player()); }

    // A chip without a bet becomes -1, so a missing bet can be compared like any other value.
    [[nodiscard]] std::vector<double> bets() const {
        std::vector<double> values;
        for (const auto& chip : machine()->betButtons())
            values.push_back(chip->betValue().value_or(-1));
        return values;
    }

    // The cards as the reel shows them, from left to right in its own list, which need not be the
    // line the server sent.
    [[nodiscard]] std::vector<Card> shownLine() const {
        std::vector<Card> line;
        for (const auto& card : machine()->pokers().pokerV())
            line.push_back(card->card());
        return line;
    }

    // Holds a reference to this fixture, whose base is already built when the members are
    // initialised.
    SlotDrawer drawer{*this};
    QStringList stories;
    QStringList tips;
};

} // namespace

// The open drawer brings the lever where the tab was; a second tap on that place spins nothing.
TEST_F(SlotMachines, ASecondTapWhereTheTabWasSpinsNothing) {
    SlotMachine& slot = sitAtSlotTable();
    // The tab's place is measured while the drawer is closed and kept as a fixed point. Looking
    // the tab up again would follow it to its new place, and the second tap would miss the lever.
    const QPointF tab = centerOf(exactly(refTo(&slot.sideButton())));
    tapAt(tab);
    advance(1s);
    ASSERT_TRUE(slot.isShowing());
    tapAt(tab);
    advance(1s);
    EXPECT_EQ(spins(), 0);
    EXPECT_FALSE(slot.isSpinning());
    // A pull on the knob has to work, or the count of zero above would prove nothing.
    drawer.tapTheLever();
    advance(SPIN_TIME);
    EXPECT_EQ(spins(), 1) << "the knob still pulls";
}

TEST_F(SlotMachines, ATapOnTheTabOpensTheDrawerAndADragPlaysTheChosenBet) {
    SlotMachine& slot = sitAtSlotTable();
    EXPECT_FALSE(slot.isShowing());
    shot("minigames/slot-closed");
    openDrawer();
    EXPECT_TRUE(slot.isShowing());
    // The drawer's x is the stage width when closed and lies OPEN_WIDTH further left when open.
    EXPECT_EQ(slot.x(), stageWidth() - layoutScale(SlotMachine::OPEN_WIDTH));
    EXPECT_EQ(bets(), (std::vector<double>{200, 400, 800}));
    EXPECT_TRUE(slot.betButtons()[0]->isLit());
    EXPECT_TRUE(sees(text("800")));
    EXPECT_TRUE(SeatManager::selfInSeat());
    EXPECT_TRUE(slot.handle().lights()[0]->isVisible()) << "the lights chase down the lever";
    shot("minigames/slot-open");

    forceNext("9s 9h 9d 4c Kd");
    const qint64 before = serverBalance();
    pullByDrag();
    // Checked with no time passed, as a drag sends its request at the end of the pull.
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(lastStake(), 200);
    EXPECT_EQ(sounds().count("SlotPull"), 1);
    advance(2s);
    shot("minigames/slot-spinning");
    advance(SPIN_TIME - 2s);
    waitUntil([&] { return !slot.isSpinning(); }, "the reel's stop");
    // The low digits are the card's value and the digit above them its suit: 9s is 0x409, 9h
    // 0x309, 9d 0x109, 4c 0x204, and the king Kd 0x10D.
    EXPECT_EQ(shownLine(), (std::vector<Card>{0x409, 0x309, 0x109, 0x204, 0x10D}));
    EXPECT_TRUE(slot.flashBar().running());
    EXPECT_EQ(sounds().count("ChipDropping"), 1);
    // Three of a kind pays five times the stake: 1000 comes in, the 200 staked goes out, and the
    // balance rises by 800.
    EXPECT_EQ(serverBalance(), before + 200 * 5 - 200);
    EXPECT_EQ(userData()->money(), serverBalance());
    EXPECT_EQ(stories.count("slot"), 1);
    shot("minigames/slot-win");

    // Another three of a kind, so the second spin would earn a post too if the day's first had not
    // been made.
    forceNext("Js Jh Jd 4c Kd");
    advance(3s);
    pullByDrag();
    advance(SPIN_TIME + 100ms);
    EXPECT_EQ(spins(), 2);
    EXPECT_EQ(stories.count("slot"), 1) << "one post a day";
    EXPECT_EQ(userData()->money(), serverBalance());
}

// The table's background moves the drawer by swipes of more than a tenth of an inch on the right half only;
// a tap there never toggles it.
TEST_F(SlotMachines, OnlyASwipeOnTheRightHalfOfTheTableMovesTheDrawer) {
    SlotMachine& slot = sitAtSlotTable();
    // A tenth of an inch in screen units. At a density of 160 it is 16: a drag of exactly 16 moves
    // nothing, and one of 18 opens the drawer.
    const double swipe = 0.1 * device().facts.density;
    ASSERT_GT(swipe, 4.0);
    const QPointF right = at(1000, 110);
    struct Gesture {
        const char* what;
        QPointF from;
        double distance;
        bool isOpenAfter;
    };
    // The order of the rows matters, since each starts from the state the one before it left. The
    // first three leave the drawer closed, the fourth opens it, the fifth must keep it open, and
    // the sixth closes it. The swipe on the left half is four times the threshold, so its place
    // and not its length is what stops it.
    for (const Gesture& gesture :
         {Gesture{"a tap", right, 0, false}, Gesture{"a tenth of an inch", right, -swipe, false},
          Gesture{"a swipe on the left half", at(600, 110), -4 * swipe, false},
          Gesture{"a swipe to the left", right, -swipe - 2, true},
          Gesture{"a tap on the open drawer's table", right, 0, true},
          Gesture{"a swipe to the right", right, swipe + 2, false}}) {
        drag(gesture.from, gesture.from + QPointF(gesture.distance, 0));
        advance(600ms);
        EXPECT_EQ(slot.isShowing(), gesture.isOpenAfter) << gesture.what;
        EXPECT_EQ(slot.x(), stageWidth() - (gesture.isOpenAfter ? layoutScale(SlotMachine::OPEN_WIDTH) : 0))
            << gesture.what;
    }
}

TEST_F(SlotMachines, ATapOnTheLeverPullsOnceAndAChipChangesTheNextBet) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    tap(exactly(slot.betButtons()[2]));
    EXPECT_EQ(sounds().count("SlotBet"), 1);
    EXPECT_TRUE(slot.betButtons()[2]->isLit());
    EXPECT_FALSE(slot.betButtons()[0]->isLit());
    // The new bet also changes the winnings shown: 800 times 10,000, a multiple the pay table
    // lists, is 8M.
    EXPECT_TRUE(sees(textContaining("8M")));

    const QPointF knob = slot.handle().localToGlobal() + QPointF(0, layoutScale(20));
    tapAt(knob);
    // A tap only starts the lever's way down; the request follows within the next 500 ms.
    EXPECT_EQ(spins(), 0) << "the lever first goes down";
    // A second tap and a drag while the lever goes down are no second spin.
    advance(100ms);
    tapAt(knob);
    drag(knob, knob + QPointF(0, layoutScale(140)));
    advance(400ms);
    EXPECT_EQ(spins(), 1);
    EXPECT_EQ(lastStake(), 800);
    // The handle takes no touches during the spin and gets them back when the reel stops, which
    // keeps a second request from starting.
    EXPECT_FALSE(slot.handle().isTouchable());
    advance(SPIN_TIME);
    EXPECT_FALSE(slot.isSpinning());
    EXPECT_TRUE(slot.handle().isTouchable());
    EXPECT_EQ(spins(), 1);
}

// Auto play switched on while the lever goes down waits for that spin, as it would during the spin.
TEST_F(SlotMachines, AutoPlaySwitchedOnDuringAPullStartsWhenItsSpinEnds) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    drawer.tapTheLever();
    advance(100ms);
    tap(exactly(refTo(&slot.autoButton())));
    advance(400ms);
    EXPECT_EQ(spins(), 1);
    // Counted from the spin's end, the second pull comes within 600 ms. At 5.6 s there is still no
    // third one, and at 6.6 s it has been sent.
    waitUntil([&] { return !slot.isSpinning(); }, "the spin's end");
    advance(600ms);
    EXPECT_EQ(spins(), 2) << "the first automatic pull comes when the spin ends";
    advance(5s);
    EXPECT_EQ(spins(), 2);
    advance(1s);
    EXPECT_EQ(spins(), 3) << "then one every six seconds";
}

TEST_F(SlotMachines, BetRangesOfTheServerIncludeTheirUpperBoundOnly) {
    // A row applies when the small blind is above its sb and not above its mb. A blind of 100 fits
    // the row from 50 to 100 and fails the one from 100 to 500, so the bets are 11, 22 and 33 and
    // not 44, 55 and 66.
    server.nextLogin("SLOT_ROOT",
                     server.site().file("slot/test-bets.xml",
                                        "<r><a><sb>50</sb><mb>100</mb><e>11</e><f>22</f><g>33</g></a>"
                                        "<a><sb>100</sb><mb>500</mb><e>44</e><f>55</f><g>66</g></a></r>"));
    sitAtSlotTable();
    EXPECT_EQ(bets(), (std::vector<double>{11, 22, 33}))
        << "100 is the first row's top and the second's floor";
    EXPECT_EQ(machine()->betMoney(), 11);
}

TEST_F(SlotMachines, WithoutBetsTheChipsShowNothingAndIgnoreTaps) {
    // The one row covers blinds from 5000 to 9000, so a blind of 100 finds no bets at all.
    server.nextLogin("SLOT_ROOT",
                     server.site().file("slot/other-bets.xml",
                                        "<r><a><sb>5000</sb><mb>9000</mb><e>1</e><f>2</f><g>3</g></a></r>"));
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    EXPECT_EQ(bets(), (std::vector<double>{-1, -1, -1}));
    tap(exactly(slot.betButtons()[1]));
    EXPECT_FALSE(slot.betButtons()[1]->isLit());
    // The machine still has a stake of 10 when no chip carries a bet, and a tap on an empty chip
    // leaves it as it is.
    EXPECT_EQ(slot.betMoney(), 10);
    EXPECT_FALSE(sees(textContaining("nan")));
}

TEST_F(SlotMachines, AutoPlayGoesOnWhileTheDrawerIsClosedUntilTheTableIsLeft) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    tap(exactly(refTo(&slot.autoButton())));
    EXPECT_EQ(sounds().count("SlotAutoBet"), 1);
    // Switching auto play on sends nothing by itself; the first pull follows within half a second.
    EXPECT_EQ(spins(), 0);
    advance(500ms);
    EXPECT_EQ(spins(), 1) << "the first pull at once";
    openDrawer();
    EXPECT_FALSE(slot.isShowing());
    // Read after the drawer has closed, so any later pull with a sound would raise the count.
    const int pullSounds = sounds().count("SlotPull");

    // Two pairs pay three times the stake, 600 for a bet of 200, which is the amount in the tip
    // expected below. The line is used by one of the three pulls, so the tip comes once.
    forceNext("Qs Qh 4d 4c Kd");
    for (int pull = 2; pull <= 4; ++pull) {
        advance(6s);
        EXPECT_EQ(spins(), pull);
    }
    EXPECT_EQ(lastStake(), 200);
    EXPECT_TRUE(sees(text("$200")));
    shot("minigames/slot-auto-closed");
    EXPECT_EQ(tips.count(Localization::getText("ROOM.SLOT_WIN_TOP_TIP", "600")), 1);
    EXPECT_EQ(sounds().count("SlotPull"), pullSounds) << "a closed drawer pulls without a sound";
    EXPECT_EQ(sounds().count("ChipDropping"), 0);
    EXPECT_EQ(userData()->money(), serverBalance());

    askToLeave();
    tap(textOf("COMMON.CONFIRM"));
    // Leaving takes the drawer off the stage, and auto play has to end with it.
    waitUntil([&] { return !slot.isOnStage(); }, "the table left");
    EXPECT_FALSE(slot.isAutoPlaying());
    const int spun = spins();
    // At one pull in six seconds, 20 s would hold three more if auto play were still running.
    advance(20s);
    EXPECT_EQ(spins(), spun);
}

// The reel turns the cards that it has; a win's flash and tips reuse theirs.
TEST_F(SlotMachines, ASpinOnAutoPlayMakesNoDisplayObject) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    // Both spins win, so the first makes whatever a win needs and the second can be measured
    // reusing it.
    forceNext("As Ah 4d 4c 4s");
    forceNext("Ks Kh 4d 4c 4s");
    tap(exactly(refTo(&slot.autoButton())));
    advance(6s);
    ASSERT_EQ(spins(), 1);
    waitUntil([&] { return slot.isSpinning(); }, "the next spin");
    // A running total of display objects, read once the second spin has begun. Any object made
    // during the spin or in the second after it would break the equality.
    const std::uint64_t before = DisplayObject::madeSoFar();
    waitUntil([&] { return !slot.isSpinning(); }, "the spin's end");
    advance(1s);
    EXPECT_EQ(DisplayObject::madeSoFar(), before);
    EXPECT_EQ(spins(), 2);
}

TEST_F(SlotMachines, AWinWithTheDrawerClosedGlowsTheTab) {
    winWithTheDrawerClosed();
    EXPECT_TRUE(sees(picture("slot-side-btn-icon-glow")));
    shot("minigames/slot-win-closed");
    // The glow belongs to the moment of the win and is gone a second later.
    advance(1s);
    EXPECT_FALSE(sees(picture("slot-side-btn-icon-glow")));
}

TEST_F(SlotMachines, ASilentServerEndsTheSpinOnAHighCardAndARefusalCorrectsTheMoney) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    const qint64 before = userData()->money();
    // The spin gets no reply at all, so the reel has to stop by itself, and the stake must not
    // stay missing from the money shown.
    server.on(Link::Slot, SPIN).silence().once();
    pullByDrag();
    advance(SPIN_TIME + 100ms);
    EXPECT_FALSE(slot.isSpinning());
    EXPECT_FALSE(slot.flashBar().running());
    EXPECT_EQ(userData()->money(), before);
    const auto line = shownLine();
    std::set<int> values;
    for (const Card card : line)
        values.insert(Cards::value(card));
    // A set drops repeated values, so five entries for five cards mean that the line holds no
    // pair.
    EXPECT_EQ(values.size(), 5u);

    // With 100 chips the smallest bet of 200 cannot be paid. The request still goes out, the
    // server refuses it, and the money shown returns to the server's balance.
    server.hold({.chips = 100});
    pullByDrag();
    advance(SPIN_TIME + 100ms);
    EXPECT_TRUE(tips.contains(Localization::getText("ROOM.NOT_ENOUGH_MONEY_PLAY_SLOT")));
    EXPECT_EQ(userData()->money(), serverBalance());
    EXPECT_EQ(server.world().state.get<devserver::SlotMachine>().refusals, 1);
}

// Cards that cannot be drawn are not shown, and neither is their win; the money is the server's all the same.
TEST_F(SlotMachines, AResultWithCardsThatCannotBeDrawnEndsOnALosingLine) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    // The real reply is held back, so the result dispatched below is the one that this spin gets.
    server.on(Link::Slot, SPIN).silence().once();
    pullByDrag();
    advance(500ms);
    const qint64 money = userData()->money() + 5'000;
    // The first three cards are nines and would make a win, but 0x99 and 0 cannot be drawn, so the
    // whole line is replaced by a losing one.
    context().dispatchEventWith(
        CommandEventNames::ROOM_SLOT_SUCC_DATA,
        SlotSuccData{.winMoney = 5'000, .modifyMoney = money, .cards = {0x109, 0x209, 0x309, 0x99, 0}});
    waitUntil([&] { return !slot.isSpinning(); }, "the reel's stop");
    EXPECT_FALSE(slot.flashBar().running());
    EXPECT_LT(CalculateCardType::calculateType(NO_CARD, NO_CARD, shownLine()), 3);
    // The balance comes from modifyMoney even though no win is shown, so the player's money still
    // agrees with the result.
    EXPECT_EQ(userData()->money(), money);
}

TEST_F(SlotMachines, TheLuckyCardsAreAskedForFourTimesAtMost) {
    // Unreadable replies are worth asking again, up to four requests in all; the lucky cards then
    // stay empty.
    server.on("tiger/getLucky").rubbish();
    sitAtSlotTable();
    advance(2s);
    EXPECT_EQ(server.journal().count("tiger/getLucky"), 4);
    EXPECT_TRUE(machine()->luckyPoker().isEmpty());
}

TEST_F(SlotMachines, ALuckyCardErrorTipsOnceAndAsksNoMore) {
    // A refusal is an answer, unlike an unreadable reply: the machine reports it once and does not
    // repeat the question.
    server.on("tiger/getLucky").refuse();
    sitAtSlotTable();
    advance(2s);
    EXPECT_EQ(server.journal().count("tiger/getLucky"), 1);
    EXPECT_EQ(tips.count(Localization::getText("COMMON.BAD_NETWORK")), 1);
}

TEST_F(SlotMachines, ThePayTableShowsTheLuckyCardsAndItsCheckStopsTheClosedDrawerTipsAfterARestart) {
    // The block plays out as a run before this one, so the box ticked in it has to be remembered
    // across the restart to affect the win below.
    earlierRun([this] {
        SlotMachine& slot = sitAtSlotTable();
        openDrawer();
        tap(exactly(refTo(&slot.helpButton())));
        waitFor(ofType<SlotBonusPopUp>());
        const auto popUp = find<SlotBonusPopUp>();
        std::vector<Card> cards;
        for (const auto& card : popUp->luckyCards())
            cards.push_back(card->card());
        std::vector<Card> lucky;
        // The day's values are hexadecimal digits, and the position gives the suit: an A in first
        // place becomes 0x10A, a 7 in second place 0x207.
        for (const QChar value : devserver::SlotLuck::cardsOf(server.world().calendar.today()))
            lucky.push_back(Card(0x100 * (lucky.size() + 1) + QString(value).toInt(nullptr, 16)));
        EXPECT_EQ(cards, lucky) << "the day's three, a suit each";
        EXPECT_TRUE(sees(textOf("ROOM.SLOT_LUCKY_POKER_TIP1", "5")));
        EXPECT_TRUE(sees(textOf("COMMON.TIMES", "10000")));
        shot("minigames/slot-pay-table");
        tap(textOf("ROOM.SLOT_LUCKY_TIP_CHECK"));
    });

    winWithTheDrawerClosed();
    EXPECT_FALSE(tips.contains(Localization::getText("ROOM.SLOT_WIN_TOP_TIP", "16K")));
    // The tick silences the tip and nothing else; the tab still glows for the win.
    EXPECT_TRUE(sees(picture("slot-side-btn-icon-glow")));
}

// The drawer is made once for the run, outside tournaments and the tutorial; a table left closes it.
TEST_F(SlotMachines, ATournamentTableAndTheTutorialHideTheDrawerThatACashTableMade) {
    SlotMachine& slot = sitAtSlotTable();
    // Kept from the cash table, so the checks further down look at the same corner after the
    // screens have changed.
    const auto corner = find<RoomActContainer>();
    openDrawer();
    ASSERT_TRUE(slot.isShowing());
    askToLeave();
    tap(textOf("COMMON.CONFIRM"));
    waitUntil([&] { return !slot.isOnStage(); }, "the table left");
    EXPECT_FALSE(slot.isShowing());
    // Off the table, the drawer waits beyond the screen's edge by ARRIVAL_OFFSET, ready to slide
    // in at the next one.
    EXPECT_EQ(slot.x(), stageWidth() + layoutScale(SlotMachine::ARRIVAL_OFFSET));

    // The tournament table is staged by hand: the room screen comes first, then the login data in
    // the model, whose room type is what hides the drawer.
    FrameworkGlobal::screenNavigator()->showScreen(ScreenNames::GAME_ROOM);
    model().setData(ModelKeys::ROOM_LOGIN_SUCC_DATA,
                    make<LoginSuccData>(LoginSuccData{.smallBlind = 100,
                                                      .maxBuyIn = 20'000,
                                                      .roomType = LoginSuccData::ROOM_TYPE_TOURNAMENT,
                                                      .maxSeatCount = 9}));
    advance(1500ms);
    // On the stage but not visible: the machine made at the cash table is kept and hidden, not
    // removed.
    EXPECT_TRUE(slot.isOnStage());
    EXPECT_FALSE(slot.isVisible());
    EXPECT_TRUE(corner->entries().empty()) << "no corner entries at a tournament";
    FrameworkGlobal::screenNavigator()->showScreen(ScreenNames::MAIN_PAGE);
    advance(1s);

    context().dispatchEventWith(CommandEventNames::FIRST_LODE_POP_UP_TUTORIA_DIALOG);
    waitFor(ofType<StartTutoriaPopup>());
    advance(500ms);
    tap(textOf("COMMON.TUTORIA_POPUP_START_BTN"));
    waitFor(ofType<TutoriaOfNovice>());
    waitForScreen(ScreenNames::GAME_ROOM);
    advance(1500ms);
    EXPECT_FALSE(slot.isVisible());
    EXPECT_FALSE(corner->parent()->isVisible()) << "the corner keeps out of the tutorial";
    // The event that opens the lucky pot at a cash table has to be ignored here.
    context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_POPUP);
    advance(300ms);
    EXPECT_FALSE(sees(ofType<SuperLottoPopUp>())) << "and so does the lucky pot";
}

TEST_F(SlotMachines, ASlotSwitchOtherThanOneMakesNoDrawer) {
    server.nextLogin("slotSwitch", 0);
    // Sits down directly, because sitAtSlotTable() would wait for a drawer that never comes.
    sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
    advance(2s);
    EXPECT_EQ(machine(), nullptr);
    // Without a drawer nobody needs the lucky cards, so they are not asked for either.
    EXPECT_EQ(server.journal().count("tiger/getLucky"), 0);
}

/// Many spins of every kind, by hand and on auto play: after each reply the money shown is the server's, no
/// random line holds a pair or better, and each reel start sends one request.
TEST_F(SlotMachines, SeededSpinsKeepTheMoneyAndTheRequestsInStep) {
    SlotMachine& slot = sitAtSlotTable();
    openDrawer();
    Random& chance = Random::shared();
    // Runs at each reel's stop. When nothing was won the shown line must rank below 3, so a player
    // never sees a winning line that pays nothing.
    slot.pokers().completed.add({this, [&] {
                                     if (slot.pokers().cloneWinMoney() == 0) {
                                         std::vector<Card> line = shownLine();
                                         EXPECT_LT(CalculateCardType::calculateType(NO_CARD, NO_CARD, line),
                                                   3);
                                     }
                                 }});
    int reelStarts = 0;
    bool wasSpinning = false;
    // Looks at the reel in each frame and counts the changes from still to turning. A reel that
    // started without a request, or twice for one, would set this count apart from the number of
    // spins.
    TaskExecutor::instance().addEnterframeCallback({this, [&] {
                                                        const bool isSpinning = slot.pokers().isSpinning();
                                                        reelStarts += isSpinning && !wasSpinning;
                                                        wasSpinning = isSpinning;
                                                    }});
    int starts = 0;
    for (int spin = 0; spin < 300; ++spin) {
        // Auto play is on for the second half of each 50 spins, from 25 to 49, 75 to 99 and so on,
        // which makes 150 spins by hand and 150 automatic ones.
        if (spin % 50 == 25)
            tap(exactly(refTo(&slot.autoButton())));
        // One case in six each for a royal flush, a silent server, a poor player and a late reply;
        // the remaining two in six make the player rich. Chips held at 50 stay below the smallest
        // bet until a later case changes them.
        switch (chance.below(6)) {
        case 0: forceNext("Ts Js Qs Ks As"); break;
        case 1: server.on(Link::Slot, SPIN).silence().once(); break;
        case 2: server.hold({.chips = 50}); break;
        case 3: server.on(Link::Slot, SPIN).delay(1s).once(); break;
        default: server.hold({.chips = 5'000'000}); break;
        }
        ++starts;
        if (!slot.isAutoPlaying())
            drawer.tapTheLever();
        // Seven seconds cover the six between two automatic pulls.
        waitUntil([&] { return spins() == starts; }, "the pull", 7s);
        waitUntil([&] { return !slot.isSpinning(); }, "the reel's stop");
        advance(100ms);
        // ASSERT ends the test at the first spin that goes wrong, since the later counts would all
        // be off with it.
        ASSERT_EQ(spins(), starts);
        ASSERT_EQ(userData()->money(), serverBalance()) << "spin " << spin;
        if (spin % 50 == 49)
            tap(exactly(refTo(&slot.autoButton())));
    }
    // One reel start for each request, over spins by hand and on auto play together.
    EXPECT_EQ(reelStarts, starts);
}

} // namespace cardora
