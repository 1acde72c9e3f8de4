/*
 * Plays scripted hands at a table and then checks the hand review, its detail list and the odds
 * panel. A hand joins the recorder's list when it ends, the review shows one page for each hand,
 * and the detail button opens the streets of the hand on show. The opponents' scripted moves set
 * the pace: folds end hands quickly, while a stall holds one open. The odds tests compare the
 * panel with the dev server's own reckoning, or take the slot server's answer away. A review can
 * open on a page only after a hand has ended, so most tests play one first.
 */
#include "devserver/poker/Card.h"
#include "devserver/poker/Odds.h"
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "features/review/GameReviewPopUp.h"
#include "features/review/calculator/CalculatorPanel.h"
#include "features/review/calculator/CardTypeUnit.h"
#include "features/review/detail/GameReviewListInfoPopUp.h"
#include "features/review/detail/GameReviewPlayerListItemRender.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/record/GameReviewRecorder.h"
#include "features/review/table/GameReviewPublicCard.h"
#include "features/review/table/GameReviewTableRender.h"
#include "features/review/table/GameReviewUserSeat.h"
#include "features/review/table/GameReviewUserSeatLabel.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "tests/support/TableJourney.h"
#include "ui/hub/KeptPopUp.h"

namespace cardora {

namespace {

using devserver::Link;

// The recorder's live list and not a copy, with the oldest hand first. It changes as hands end, so
// read it again after time has passed.
[[nodiscard]] const GameReviewRecorder::Hands& hands() {
    return *GameReviewRecorder::gameReviewVct();
}

/// The player sits in seat 0 beside two others.
class Review : public TableJourney {
protected:
    /// Everybody folds in turn, so that each hand ends at once.
    void sitForQuickHands(int count) {
        // One fold for each hand to be played, so the count must cover the hands a test plays.
        const std::deque<Move> folds(count, Move::fold());
        sitAt({.opponents = {{.seat = 2, .moves = folds}, {.seat = 4, .moves = folds}}});
    }

    void playQuickHand() {
        // The hand before may still stand as over. Without this wait the loop below would end at
        // once and no hand would be played.
        waitUntil([this] { return !isHandOver(); }, "a hand");
        while (!isHandOver()) {
            // The others' folds may end the hand before the player's turn comes, so the wait
            // accepts either and the fold is sent only on a real turn.
            waitUntil([this] { return isOwnTurn() || isHandOver(); }, "the player's turn or the hand's end");
            if (isOwnTurn())
                act(Move::fold());
        }
    }

    /// Taps the hand review's entry in the quick settings.
    void tapReviewEntry() {
        tap(picture("room-head-icon-return"));
        advance(500ms);
        tap(textOf("ROOM.GAME_REVIEW_POP_UP_TITLE"));
    }

    /// Opens the hand review on the last hand.
    void openReview() {
        tapReviewEntry();
        waitFor(ofType<GameReviewTableRender>());
        advance(500ms);
    }

    // The pop-up is kept while the detail covers it, so it can also be asked for when it is not
    // visible.
    [[nodiscard]] static Ref<GameReviewPopUp> review() { return keptPopUp<GameReviewPopUp>(); }

    // The button works both ways: tapped with the panel open, it closes it.
    void openCalculator() {
        tap(picture("calculator-btn-up"));
        advance(500ms);
    }

    /// Null while the panel is closed.
    [[nodiscard]] Ref<CalculatorPanel> panel() const {
        const auto shown = findAll(ofType<CalculatorPanel>());
        return shown.empty() ? nullptr : refCast<CalculatorPanel>(shown.front());
    }

    // One text for each hand type in the order of the panel's rows, from the royal flush down to
    // two pairs.
    [[nodiscard]] QStringList percentages() const {
        QStringList shown;
        for (const auto& row : findAll(ofType<CardTypeUnit>()))
            shown.append(refCast<CardTypeUnit>(row)->probabilityShown());
        return shown;
    }
};

TEST_F(Review, KeepsTheLastSixteenHandsAndOpensOnTheNewest) {
    // Twenty hands are scripted for seventeen played, so the table does not run out of folds while
    // the review is open.
    sitForQuickHands(20);
    for (int hand = 0; hand < 17; ++hand) {
        playQuickHand();
        advance(1s);
    }
    ASSERT_EQ(hands().size(), 16u);
    // Holds a reference of its own, because another hand may end during the page turns and change
    // the list.
    const Ref<const GameReviewData> newest = hands().back();

    openReview();
    shot("review/pop-up");
    EXPECT_EQ(review()->pageIndex(), 15);
    tap(named("previous").within(ofType<GameReviewPopUp>()));
    advance(1500ms);
    EXPECT_EQ(review()->pageIndex(), 14);
    tap(named("next").within(ofType<GameReviewPopUp>()));
    advance(1500ms);
    // A second step forward from the last page. It must neither run past page 15 nor wrap round to
    // the first.
    tap(named("next").within(ofType<GameReviewPopUp>()));
    advance(1500ms);
    EXPECT_EQ(review()->pageIndex(), 15);
    EXPECT_TRUE(sees(text(newest->gameStartTime2).within(ofType<GameReviewPopUp>())));
}

// The turns are live only where they lead to a hand, and a hand that ends with the review open joins it.
TEST_F(Review, AHandThatEndsWhileItIsOpenJoinsItAndOnlyLiveTurnsLookLive) {
    sitForQuickHands(4);
    playQuickHand();
    advance(1s);
    ASSERT_EQ(hands().size(), 1u);
    openReview();
    // Looks the button up at each call, so every check reads its present state.
    const auto turn = [this](const char* name) {
        return refCast<Button>(find(named(name).within(ofType<GameReviewPopUp>())));
    };
    EXPECT_FALSE(turn("previous")->isEnabled());
    EXPECT_FALSE(turn("next")->isEnabled());
    EXPECT_LT(turn("next")->alpha(), 1);
    shot("review/one-hand");

    // The player's turn runs out under the review, and the hand ends.
    waitUntil([] { return hands().size() == 2; }, "the next hand's end", 60s);
    advance(500ms);
    EXPECT_EQ(review()->pageIndex(), 0) << "the page on show stays";
    EXPECT_TRUE(turn("next")->isEnabled());
    tap(named("next").within(ofType<GameReviewPopUp>()));
    advance(1500ms);
    EXPECT_EQ(review()->pageIndex(), 1);
    EXPECT_FALSE(turn("next")->isEnabled());
    EXPECT_TRUE(turn("previous")->isEnabled());
    EXPECT_TRUE(sees(text(Clock::wallTime().toString("dd/MM/yyyy")).within(ofType<GameReviewPopUp>())));
}

TEST_F(Review, APageTurnsTheTableSoThatThePlayerSitsAtTheBottom) {
    std::vector<devserver::Opponent> others;
    // Eight seats are taken and only seat 6 is left for the player, as the assertion after the
    // sitting confirms.
    for (const int seat : {0, 1, 2, 3, 4, 5, 7, 8})
        others.push_back({.seat = seat, .moves = {Move::call()}});
    sitAt({.rules = {.seats = 9},
           .opponents = others,
           .deals = {{.player = "Ah Ad", .board = "Ac 7c 2d 9s 3h"}}});
    ASSERT_EQ(SeatManager::selfSeatId(), 6);
    callDown();
    advance(1s);

    openReview();
    shot("review/nine-seats");
    const auto page = find<GameReviewTableRender>();
    const auto slotOfSeat = [&page](int seatId) { return page->seat(seatId).position(); };
    // Positions are given in design pixels and scaled to the screen. The player's seat 6 takes the
    // bottom slot, with its neighbour 7 at the same height, while seats 1 and 2 move to the upper
    // row.
    EXPECT_EQ(slotOfSeat(6), layoutScale(QPointF(360, 322)));
    EXPECT_EQ(slotOfSeat(2), layoutScale(QPointF(522, 80)));
    EXPECT_EQ(slotOfSeat(1), layoutScale(QPointF(180, 80)));
    EXPECT_EQ(slotOfSeat(7), layoutScale(QPointF(180, 322)));
    // The board's first card, the ace of clubs, joins the player's two aces, so it is marked as
    // part of the hand.
    EXPECT_EQ(page->board().card(0).overlay(), PokerCard::Overlay::Highlight);

    // Each name stands in the middle of its plate, over the seat's cards, and no line of one seat runs into
    // another seat's, so that neither a hand type nor a fold reads as part of the next seat's.
    constexpr double CLEARANCE = 10;
    std::vector<std::pair<int, QRectF>> lines;
    for (int seatId = 0; seatId < 9; ++seatId) {
        const GameReviewUserSeatLabel& label = page->seatLabel(seatId);
        // The cards' left edge on the stage. Half their scaled width added to it gives the middle
        // over which the name must stand, within one pixel.
        const QPointF cards = page->seat(seatId).localToGlobal();
        const double middle = cards.x() + layoutScale(GameReviewUserSeat::cardsSize().width()) / 2;
        EXPECT_NEAR(label.nameLine().stageBounds().center().x(), middle, 1) << seatId;
        for (const Label* line : {&label.nameLine(), &label.resultLine(), &label.cardTypeLine()})
            if (line->isVisible())
                lines.emplace_back(seatId, line->stageBounds());
    }
    // One line of each pair is grown by this much on all sides, so lines fail when they come
    // closer than 10 design pixels both across and down. A pair is checked once, from the lower
    // seat, and lines of one seat may touch.
    const double clearance = layoutScale(CLEARANCE);
    for (const auto& [seat, line] : lines)
        for (const auto& [other, otherLine] : lines)
            EXPECT_TRUE(seat >= other ||
                        !line.adjusted(-clearance, -clearance, clearance, clearance).intersects(otherLine))
                << "seats " << seat << " and " << other;

    // Nine rows do not fit, so the detail scrolls under its headers.
    tap(named("detail"));
    waitFor(ofType<GameReviewPlayerListItemRender>());
    const auto& rows = review()->detail().rows();
    EXPECT_GT(rows.maxScrollPosition().y(), 0);
    // Flicks 300 pixels upwards. The rows must move while the header stays in sight.
    flick(at(640, 450), at(640, 150));
    advance(2s);
    shot("review/detail-scrolled");
    EXPECT_GT(rows.verticalScrollPosition(), 0);
    EXPECT_TRUE(sees(textOf("ROOM.GAME_REVIEW_LIST_TOP_LABEL1")));
}

TEST_F(Review, WithoutHandsTheDetailButtonSaysSo) {
    // Seat 2 never makes its move, so no hand ends and the recorder has nothing to show.
    sitAt({.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 4}}});
    tapReviewEntry();
    advance(500ms);
    EXPECT_FALSE(sees(ofType<GameReviewTableRender>()));
    EXPECT_TRUE(sees(textOf("ROOM.GAME_REVIEW_POP_UP_NO_REVIEW_TIPS").within(ofType<GameReviewPopUp>())));
    shot("review/empty");
    // With no pages this tap has nowhere to go, and must leave the review as it is.
    tap(named("next").within(ofType<GameReviewPopUp>()));
    tap(named("detail"));
    waitFor(textOf("ROOM.GAME_REVIEW_POP_UP_NO_REVIEW_TIPS"));
    EXPECT_FALSE(sees(ofType<GameReviewListInfoPopUp>()));
}

TEST_F(Review, TheDetailListsEachStreetsActions) {
    // Seat 4 posts 50K and folds, the player posts 100K and adds 200K to meet the raise to 300K,
    // so the pot is 650K. The player's aces beat the queens: 650K less the 300K put in is the
    // +$350K on the page, against -$300K and -$50K.
    sitAt({.opponents = {{.seat = 2, .chips = 20'000'000, .moves = {Move::raiseTo(300'000)}},
                         {.seat = 4, .chips = 20'000'000, .moves = {Move::fold()}}},
           .deals = {{.player = "As Ks", .seats = {{2, "Qd Qc"}}, .board = "Ah 7c 2d 9s 3h", .button = 2}}});
    callDown();
    advance(1s);
    ASSERT_EQ(hands().size(), 1u);

    openReview();
    shot("review/showdown");
    // Each figure is what the hand moved: the winner's pot of 650K held 300K of his own.
    for (const char* moved : {"+$350K", "-$300K", "-$50K"})
        EXPECT_TRUE(sees(text(moved).within(ofType<GameReviewTableRender>()))) << moved;
    tap(named("detail"));
    waitFor(ofType<GameReviewPlayerListItemRender>());
    advance(500ms);
    shot("review/detail");
    // The detail takes the review's place while it is open. Closing it brings the review back on
    // the same page.
    EXPECT_FALSE(review()->isVisible());

    const auto rows = findAll(ofType<GameReviewPlayerListItemRender>());
    ASSERT_EQ(rows.size(), 3u);
    // Collects what one seat did on one street, with 0 for the time before the flop. The list is
    // empty when the seat made no move there.
    const auto linesOf = [&rows](int seatId, int street) {
        QStringList lines;
        for (const auto& object : rows) {
            const auto row = refCast<GameReviewPlayerListItemRender>(object);
            if (row->data().seatId == seatId)
                for (const auto& line : row->actionLines()[street])
                    lines.append(line->text());
        }
        return lines;
    };
    // Builds a line as the detail writes it: the operation's name from the language file and,
    // where one is given, the amount after a space.
    const auto action = [](int type, const QString& amount = {}) {
        const QString name = Localization::getArrayText("ROOM.OPERATION_TYPE", type);
        return amount.isEmpty() ? name : name + " " + amount;
    };
    EXPECT_EQ(linesOf(4, 0), QStringList({action(5, "50K"), action(2)}));
    // The forced 100K and the later 200K are separate lines, each with what was added then and not
    // the running total of 300K.
    EXPECT_EQ(linesOf(0, 0), QStringList({action(6, "100K"), action(4, "200K")}));
    EXPECT_EQ(linesOf(2, 0), QStringList({action(8, "300K")}));
    EXPECT_EQ(linesOf(0, 1), QStringList({action(7)}));
    // Seat 4 folded before the flop, so the next street has no line for it.
    EXPECT_TRUE(linesOf(4, 1).isEmpty());

    tap(named("close").within(ofType<GameReviewListInfoPopUp>()));
    advance(500ms);
    EXPECT_TRUE(review()->isVisible());
    EXPECT_EQ(review()->pageIndex(), 0);
}

TEST_F(Review, AHandCutShortByLeavingOrASuspensionIsNotKept) {
    // Leaving or suspending tests something only if the player holds cards in a running hand, so
    // both conditions are waited for.
    const auto waitToBeDealtIn = [this] {
        waitUntil([this] { return !isHandOver() && SeatManager::selfInRound(); }, "a hand with the player");
    };
    // The stall in seat 2 keeps the hand from ending before the test has cut it short.
    const Staging slowHand{.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 4}}};
    sitAt(slowHand);
    waitToBeDealtIn();
    screen().returnToHall();
    waitForScreen(ScreenNames::MAIN_PAGE);

    sitAt(slowHand);
    waitToBeDealtIn();
    // Breaks off in the middle of a hand. The hand is then played to its end with the player back
    // at the table, and still must not be kept, since a part of it was missed.
    suspend();
    resume();
    waitForTable();
    waitForGameOver();
    advance(1s);
    EXPECT_TRUE(hands().empty());
    screen().returnToHall();
    waitForScreen(ScreenNames::MAIN_PAGE);

    sitAt({.opponents = {{.seat = 6, .nick = "Lan Anh"}}});
    callDown();
    advance(1s);
    // Just one hand after three sittings: the two cut short have left nothing behind.
    ASSERT_EQ(hands().size(), 1u);
    EXPECT_TRUE(std::ranges::any_of(hands().front()->playerList,
                                    [](const auto& player) { return player.name == "Lan Anh"; }));
}

TEST_F(Review, TheNextAccountFindsNoneOfTheLastOnesHands) {
    sitForQuickHands(2);
    playQuickHand();
    advance(1s);
    ASSERT_EQ(hands().size(), 1u);
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);

    // Another device address makes the next login another account. It has to be written before
    // sitAt logs in.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:42");
    // The stall keeps the new player's own first hand from ending, so any hand found would be the
    // former player's.
    sitAt({.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 4}}});
    EXPECT_TRUE(hands().empty());
    tapReviewEntry();
    advance(500ms);
    EXPECT_FALSE(sees(ofType<GameReviewTableRender>()));
}

TEST_F(Review, TheOddsPanelShowsTheServersChances) {
    sitAt(
        {.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 4}}, .deals = {{.player = "As Ks"}}});
    openCalculator();
    // The panel opens before the odds arrive, and the index stays below 0 until they do.
    waitUntil([this] { return panel() && panel()->maxProbabilityIndex() >= 0; }, "the odds");
    shot("review/calculator");

    // Reckoned from the two cards alone, since the stall holds the hand before the flop.
    const devserver::Odds odds(devserver::parseCards("As Ks"));
    // The order is that of the panel's rows, because the texts are compared as whole lists.
    constexpr std::array types{devserver::HandType::RoyalFlush,   devserver::HandType::StraightFlush,
                               devserver::HandType::FourOfAKind,  devserver::HandType::FullHouse,
                               devserver::HandType::Flush,        devserver::HandType::Straight,
                               devserver::HandType::ThreeOfAKind, devserver::HandType::TwoPairs};
    // The chances come in hundredths of a percent and are rounded to one decimal before they
    // become text: 1234 gives 12.34 and then 12.3.
    QStringList expected;
    for (const auto type : types)
        expected.append(CardTypeUnit::probabilityText(
            QString::number(odds.hundredthsOfPercent(type) / 100.0, 'f', 1).toDouble()));
    EXPECT_EQ(percentages(), expected);

    // A tap anywhere closes the panel, and the hint names the likeliest hand beside the button.
    tapAt(at(160, 360));
    advance(1s);
    EXPECT_FALSE(panel());
    // The row of two pairs, the last of eight. The language file's hand types run the other way,
    // so row 7 reads entry 10 - 7 = 3.
    const int likeliest = 7;
    EXPECT_TRUE(sees(textContaining(Localization::getArrayText("ROOM.CARD_TYPE", 10 - likeliest) + ":")));
    shot("review/calculator-hint");
}

TEST_F(Review, ASwipeOnTheLeftOfTheFeltOpensAndClosesTheOddsPanel) {
    sitAt({.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 4}}});
    // Swipes are measured in inches, so the test means the same at any density: a twentieth of an
    // inch is too short to count, three tenths are enough.
    const double inch = device().facts.density;
    const QPointF start = at(40, 300);

    drag(start, start + QPointF(inch * 0.05, 0));
    advance(500ms);
    EXPECT_FALSE(panel());
    // Starts 40 pixels in and travels half the stage, so it ends just past the middle.
    drag(start, start + QPointF(stageWidth() / 2, 0));
    advance(500ms);
    EXPECT_FALSE(panel()) << "a swipe that strays into the right half";

    drag(start, start + QPointF(inch * 0.3, 0));
    advance(500ms);
    ASSERT_TRUE(panel());
    // The panel has slid all the way in and stands at the left edge.
    EXPECT_DOUBLE_EQ(panel()->x(), 0);
    drag(start + QPointF(inch * 0.3, 0), start);
    advance(500ms);
    EXPECT_FALSE(panel());
}

TEST_F(Review, TheRiverShowsTheMadeHandAtAHundred) {
    sitAt(
        {.opponents = {{.seat = 2}, {.seat = 4}}, .deals = {{.player = "As Ks", .board = "Ah Kh 2c 7d 9s"}}});
    // The last of the board's places stays NO_CARD until the river is dealt. The player calls on
    // each turn until then, and the inner wait also ends on the river itself, so no call is sent
    // once it lies there.
    while (screen().publicCardArr().back() == NO_CARD) {
        waitUntil([this] { return isOwnTurn() || screen().publicCardArr().back() != NO_CARD; }, "the river");
        if (isOwnTurn())
            act(Move::call());
    }
    advance(1500ms);
    openCalculator();
    ASSERT_TRUE(panel());
    // Ace and king with the board's ace and king make two pairs, row 7. With no card to come that
    // is certain, and the other seven rows stand at 0%.
    EXPECT_EQ(panel()->maxProbabilityIndex(), 7);
    EXPECT_EQ(percentages().value(7), "100%");
    EXPECT_EQ(percentages().count("0%"), 7);
    shot("review/calculator-river");
}

TEST_F(Review, TheOddsPanelWorksWithoutTheSlotServer) {
    // Takes away the answer on which the odds depend. The panel must still open, with all eight
    // rows at 0%, no likeliest hand and no hint.
    server.on(Link::Slot, devserver::SlotCommand::CALCULATE).silence();
    sitAt({.opponents = {{.seat = 2, .moves = {Move::stall()}}, {.seat = 4}}});
    openCalculator();
    advance(3s);
    ASSERT_TRUE(panel());
    EXPECT_EQ(percentages().count("0%"), 8);
    EXPECT_EQ(panel()->maxProbabilityIndex(), -1);
    EXPECT_FALSE(panel()->maxProbabilityTip().isVisible());
    // The second tap on the button closes the panel, which must work without any odds having come.
    openCalculator();
    advance(1s);
    EXPECT_FALSE(panel());
}

} // namespace

} // namespace cardora
