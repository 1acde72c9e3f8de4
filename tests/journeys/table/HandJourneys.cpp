/*
 * Plays whole hands against the development server and checks that cards, hand names, pots and
 * stacks on the table agree with it. Hands holds the readers of the table and a shared three-way
 * all-in; FlushHand plays one staged hand at several table sizes. A test stages seats, moves and
 * cards first, then acts for the player and advances time to the moments when the table should
 * have changed. Many waits add up from the end of the hand, so changing one shifts the checks
 * after it.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/OperationTurnToData.h"
#include "domain/room/ShowHandCardData.h"
#include "domain/room/UserSitDownData.h"
#include "domain/room/UserStandUpData.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/view/CardTypeTip.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
using devserver::Opponent;

/// A new guest's default buy-in at the usual stakes.
constexpr qint64 BUY_IN = 10'000'000;
constexpr qint64 BIG_BLIND = 100'000;

class Hands : public TableJourney {
protected:
    // Counts the board cards that are both visible and face up, so a card still hidden or face
    // down does not count yet.
    [[nodiscard]] static int boardSize() {
        const auto isOpen = [](const auto& card) { return card->isVisible() && card->isFaceUp(); };
        return int(std::ranges::count_if(PublicCardManager::publicCardV(), isOpen));
    }

    // Judges the hand by its first card, which must be face up and visible, as must the hand
    // around it.
    [[nodiscard]] bool showsHand(int seatId) const {
        const auto& hand = seat(seatId).handCard();
        return hand->isVisible() && hand->handCardV()[0]->isVisible() && hand->handCardV()[0]->isFaceUp();
    }

    // Joins the texts of the hand-name tip, and is empty when no tip is up.
    [[nodiscard]] QString handName() const { return textsIn(ofType<CardTypeTip>()).join(""); }

    // Walks the server's taken seats and compares the chips shown at each with the server's own
    // figure. Use it once the pots have been paid on the table, since the server's stacks may be
    // ahead of the display.
    void expectServersStacks() {
        for (const devserver::Seat* taken : table().seats())
            EXPECT_EQ(chipsAt(taken->id), taken->chips) << "seat " << taken->id;
    }

    /// The player is the deepest and has the second best hand; seat 2 is the shortest and has the best.
    void playThreeWayAllIn(std::optional<Duration> pause = {}) {
        sitAt({
            .rules = {.pause = pause},
            .opponents = {{.seat = 2, .chips = 2'000'000, .moves = {Move::allIn()}},
                          {.seat = 6, .chips = 5'000'000, .moves = {Move::allIn()}}},
            .deals = {{.player = "Kh Kd",
                       .seats = {{2, "As Ac"}, {6, "Qs Qc"}},
                       .board = "2h 7c 9d Js 3c",
                       .button = 0}},
        });
        // The raise equals seat 6's whole stack, and leaves the player half of his buy-in behind.
        act(Move::raiseTo(5'000'000));
        waitForGameOver();
    }
};

// The parameter is the number of seats. It picks the opponents and goes into the names of the
// screenshots.
class FlushHand : public Hands, public testing::WithParamInterface<int> {
protected:
    // The watch is set up before the table is entered, so the first turn cannot slip by. value_or
    // keeps the first time when later turns arrive.
    FlushHand() {
        const auto onTurn = [this] { _firstTurn = _firstTurn.value_or(Clock::now()); };
        model().watchData(ModelKeys::ROOM_OPERATION_TURN_TO, {this, onTurn}, false);
    }

    /// Runs to the hand's first turn, and returns how long the player's hole cards had been up by then.
    [[nodiscard]] std::optional<Duration> holeCardsUpBeforeTheFirstTurn(int own) {
        std::optional<Duration> up;
        waitUntil(
            [&] {
                // The cards are looked at before the turn, so cards that come up in the same poll
                // as the turn still count.
                if (!up && showsHand(own))
                    up = Clock::now();
                return _firstTurn.has_value();
            },
            "the first turn");
        // Empty when the turn came without the cards having been seen up.
        return up ? std::optional(*_firstTurn - *up) : std::nullopt;
    }

    /// Everybody else calls to the end, with nothing that beats a flush.
    [[nodiscard]] static Staging staging(int seats) {
        // Keyed by table size. at() throws for a size without an entry, so a new test parameter
        // needs one here too.
        const std::map<int, std::vector<int>> opponents{
            {2, {6}}, {5, {2, 4, 6, 8}}, {9, {1, 2, 3, 4, 5, 6, 7, 8}}};
        // None of these cards is a heart, and the board has three hearts and no pair, so the
        // player's ace-high flush wins against each of them.
        const char* holdings[] = {"Ks Qd", "Qs Jd", "Js Td", "Ts 8d", "8s 6d", "6s 5d", "5s 3d", "3s Qc"};
        Staging staged{.rules = {.seats = seats},
                       .opponents = {},
                       .deals = {{.player = "Ah 9h", .board = "Kh 7h 2c 9s 4h", .button = 0}}};
        for (const int seatId : opponents.at(seats)) {
            // The number of opponents so far is the index of the next holding, so this must run
            // before the push_back below.
            staged.deals[0].seats[seatId] = holdings[staged.opponents.size()];
            // Gives each seat a different stack: seat 1 gets 4'250'000 and seat 6 gets 10'500'000.
            // All of them can pay the opening raise.
            staged.opponents.push_back({.seat = seatId, .chips = 3'000'000 + 1'250'000 * seatId});
        }
        // One raise to 300'000 before the flop, called by everybody, makes the pot that the test
        // works out from the number of players.
        staged.opponents.front().moves = {Move::raiseTo(3 * BIG_BLIND)};
        return staged;
    }

    void shoot(const QString& name) const { shot(QString("table/flush-%1-%2").arg(GetParam()).arg(name)); }

    // Calls on each own turn until the street's last card is in the model: for the flop that is
    // index 2. It then stops at the player's next turn without acting, which holds the hand on
    // this street while the cards settle and are checked.
    void playStreet(int boardCards, const QString& name, const QString& expectedHand) {
        while (screen().publicCardArr()[boardCards - 1] == NO_CARD) {
            if (isOwnTurn())
                act(Move::call());
            frames(1);
        }
        waitForOwnTurn();
        advance(1200ms);
        EXPECT_EQ(boardSize(), boardCards);
        EXPECT_EQ(handName(), expectedHand);
        shoot(name);
    }

private:
    std::optional<Duration> _firstTurn;
};

} // namespace

TEST_P(FlushHand, IsCalledDownAndWon) {
    const int players = GetParam();
    // Starting from 0 lets this hand's win become the record that is checked at the end.
    server.player().biggestWin = 0;
    stageTable(staging(players));
    enterLobby();
    advance(1s);
    tap(picture("main_playnow_btn_icon"));
    waitForTable();
    const int own = SeatManager::selfSeatId();
    EXPECT_EQ(chipsAt(own), BUY_IN);
    EXPECT_EQ(seat(own).positionId(), 4);
    shoot("1-seated");

    // The player sits on the button, and so is dealt last.
    const std::optional<Duration> lead = holeCardsUpBeforeTheFirstTurn(own);
    ASSERT_TRUE(lead) << "the first turn came before the player's cards were up";
    EXPECT_LT(*lead, 0.5s) << "the table waits for the dealing, and not much longer";
    waitForOwnTurn();
    advance(1s);
    EXPECT_TRUE(showsHand(own));
    shoot("2-preflop");
    // With Ah 9h the board Kh 7h 2c gives no pair, 9s gives a pair of nines, and 4h completes the
    // flush.
    playStreet(3, "3-flop", "Mậu thầu");
    playStreet(4, "4-turn", "Một đôi");
    playStreet(5, "5-river", "Thùng");
    const qint64 pot = players * 3 * BIG_BLIND;
    EXPECT_EQ(screen().getTotalChipsInTable(), pot);

    callDown();
    advance(1600ms);
    // The pot is not paid yet, so the stack is still the buy-in less the 300'000 put in.
    EXPECT_EQ(chipsAt(own), BUY_IN - 3 * BIG_BLIND);
    advance(1300ms);
    EXPECT_TRUE(sees(picture("large-win-label")));
    EXPECT_EQ(chipsAt(own), BUY_IN - 3 * BIG_BLIND + pot);
    // The player's own stake is no win: with two players the pot is 600'000 and the record
    // 300'000.
    EXPECT_EQ(server.player().biggestWin, pot - 3 * BIG_BLIND) << "what the hand moved to the player";
    EXPECT_FALSE(sees(textOf("ROOM.SHOW_HAND_CARD")));
    shoot("6-won");

    advance(1200ms);
    EXPECT_EQ(count(ofType<PokerCard>()), 0);
    EXPECT_FALSE(sees(pictureStartingWith("room-chip")));
    EXPECT_EQ(handName(), "");
    expectServersStacks();
    shoot("7-cleared");
}

INSTANTIATE_TEST_SUITE_P(Seats, FlushHand, testing::Values(2, 5, 9), testing::PrintToStringParamName());

TEST_F(Hands, AThreeWayAllInRunsTheBoardOutAndPaysBothPots) {
    playThreeWayAllIn();
    advance(1400ms);
    EXPECT_EQ(boardSize(), 0);
    EXPECT_TRUE(showsHand(2) && showsHand(6));
    EXPECT_FALSE(sees(textOf("ROOM.SHOW_HAND_CARD")));
    shot("table/all-in-1-hands-open");

    // The waits add up with the 1400ms above: three cards are open after 3 seconds, four after 5
    // and five after 7.5.
    for (const auto& [wait, cards] : {std::pair{1600ms, 3}, {2000ms, 4}, {2500ms, 5}}) {
        advance(wait);
        EXPECT_EQ(boardSize(), cards);
    }
    EXPECT_EQ(chipsAt(2), 0);
    shot("table/all-in-2-run-out");

    // The main pot is 2'000'000 from each of three players, so seat 2 gets 6'000'000. The side pot
    // is the other 3'000'000 from the player and from seat 6; it goes to the kings, and lifts the
    // player from 5'000'000 to 11'000'000.
    advance(1500ms);
    EXPECT_EQ(chipsAt(2), 6'000'000);
    EXPECT_EQ(chipsAt(0), 5'000'000);
    shot("table/all-in-3-main-pot");

    advance(2s);
    EXPECT_EQ(chipsAt(0), 11'000'000);
    shot("table/all-in-4-side-pot");
    expectServersStacks();
}

TEST_F(Hands, AHandThatStartsEarlyFindsACleanTable) {
    // The next hand starts after 4 seconds, while the run-out has only the flop open and neither
    // pot has been paid on the table.
    playThreeWayAllIn(4s);
    advance(3900ms);
    EXPECT_EQ(boardSize(), 3);

    waitForOwnTurn();
    // Long enough for all that the last hand had left to do.
    advance(12s);
    EXPECT_EQ(boardSize(), 0);
    EXPECT_FALSE(showsHand(2));
    EXPECT_TRUE(showsHand(0));
    EXPECT_EQ(screen().getTotalChipsInTable(), table().croupier().hand()->chipsInPlay());
    expectServersStacks();
}

TEST_F(Hands, OnlyTheWinnerAndTheLastRaiserMustShow) {
    // One move for each street, so the raise comes on the river. Seat 4 wins with four kings, seat
    // 2 raised last, and seat 6 did neither.
    const std::deque raisesTheRiver{Move::call(), Move::call(), Move::call(), Move::raiseTo(BIG_BLIND)};
    sitAt({
        .opponents = {{.seat = 2, .moves = raisesTheRiver}, {.seat = 4}, {.seat = 6}},
        .deals = {{.player = "3d 4c",
                   .seats = {{2, "5d 6c"}, {4, "Ks Kc"}, {6, "8d 3c"}},
                   .board = "Kh Kd 9c Js 2h"}},
    });
    callDown();
    advance(2s);
    EXPECT_TRUE(showsHand(2));
    // Seat 4 shows as the winner and seat 2 as the last raiser, while seat 6 keeps its cards
    // closed.
    EXPECT_TRUE(showsHand(4));
    EXPECT_FALSE(showsHand(6));
    // The player lost at the showdown without the last raise, so the others have not seen his cards.
    EXPECT_TRUE(sees(textOf("ROOM.SHOW_HAND_CARD")));
    EXPECT_EQ(sounds().count("Applause"), 1);
    EXPECT_FALSE(sees(picture("large-win-label")));
    shot("table/showdown-lost");
}

TEST_F(Hands, ALinkDroppedOnTheFlopComesBackToTheSameHand) {
    // The first hand leaves a board behind that would make the second one a flush.
    sitAt({
        .rules = {.turnTime = 60s},
        .opponents = {{.seat = 2,
                       .moves = {Move::call(), Move::call(), Move::call(), Move::call(), Move::call(),
                                 Move::raiseTo(250'000)}},
                      {.seat = 6}},
        .deals = {{.player = "2c 3d", .board = "Kh Qh 8h 5h 4h", .button = 0},
                  {.player = "9h 9d", .board = "9s 5c 2d 5d Jc", .button = 0}},
    });
    callDown();
    act(Move::call());
    waitForOwnTurn();
    const qint64 chipsInTable = screen().getTotalChipsInTable();
    // Three calls of 100'000 before the flop, then 250'000 each from seats 2 and 6. The player has
    // yet to answer the raise.
    ASSERT_EQ(chipsInTable, 3 * BIG_BLIND + 2 * 250'000);

    loseTheTableLinkAndRetry();
    EXPECT_EQ(boardSize(), 0);
    waitForTable();
    advance(500ms);
    EXPECT_EQ(boardSize(), 3);
    EXPECT_TRUE(showsHand(0));
    // Three nines, from the pair in hand and the 9s on the flop; the 5d on the turn pairs the 5c
    // and makes the full house below.
    EXPECT_EQ(handName(), "Sám cô");
    EXPECT_EQ(count(text("250K")), 2);
    EXPECT_EQ(screen().getTotalChipsInTable(), chipsInTable);
    EXPECT_TRUE(sees(textOf("ROOM.CALL", "$250K")));
    shot("table/re-entered");

    act(Move::call());
    waitForOwnTurn();
    advance(1200ms);
    EXPECT_EQ(handName(), "Cù lũ");
    callDown();
    advance(3s);
    EXPECT_EQ(model().getData(ModelKeys::ROOM_CARD_TYPE), GameOverData::TYPE_FULL_HOUSE);
    expectServersStacks();
}

TEST_F(Hands, AHandGoesOnAfterTheApplicationWasSuspended) {
    sitAt();
    waitForOwnTurn();
    const auto held = screen().handCardArr();
    suspend();
    advance(3s);
    resume();
    waitForTable();
    EXPECT_EQ(screen().handCardArr(), held);
    // A single request shows that the return found the player's seat again without sitting down
    // anew.
    EXPECT_EQ(server.journal().count(Link::Room, devserver::RoomRequest::SIT_DOWN), 1);

    callDown();
    advance(3s);
    expectServersStacks();
}

TEST_F(Hands, SeatsThatDoNotExistAndPotsWithoutWinnersBreakNothing) {
    using namespace ModelKeys;
    // The data below goes straight into the model and the context, roughly in the order of a hand,
    // so the table has to cope with a seat it cannot find at each stage.
    constexpr int NO_SUCH_SEAT = 99;
    sitAt({.opponents = {}});

    UserSitDownData stranger;
    stranger.seatId = NO_SUCH_SEAT;
    model().setData(ROOM_USER_SIT_DOWN_DATA, make<UserSitDownData>(stranger));
    model().setData(ROOM_GAME_START_DATA, make<GameStartData>(GameStartData{.dealerSeatId = NO_SUCH_SEAT,
                                                                            .seatArray = {{NO_SUCH_SEAT}}}));
    model().setData(ROOM_OPERATION_TURN_TO, make<OperationTurnToData>(OperationTurnToData{NO_SUCH_SEAT}));
    for (const auto type : {OperationResultData::SEAT_SMALLBLIND, OperationResultData::SEAT_FOLD})
        context().dispatchEventWith(CommandEventNames::ROOM_OPERATION_RESULT,
                                    OperationResultData{NO_SUCH_SEAT, type, 500});
    model().setData(ROOM_POTS_INFO_DATA, std::vector<qint64>(12, 1000));
    // The first pot names no winner, and the second names one who has no seat.
    const GameOverData result{.playerList = {{NO_SUCH_SEAT}},
                              .chipsPotsInfo = {{500, 500, {}}, {500, 500, {{NO_SUCH_SEAT}}}}};
    model().setData(ROOM_GAME_OVER_DATA, make<GameOverData>(result));
    model().setData(ROOM_SHOW_HAND_CARD, make<ShowHandCardData>(ShowHandCardData{NO_SUCH_SEAT}));
    model().setData(ROOM_USER_STAND_UP_DATA, make<UserStandUpData>(UserStandUpData{NO_SUCH_SEAT}));
    advance(7s);

    EXPECT_EQ(SeatManager::sitDownSeatV().size(), 1);
    EXPECT_EQ(screen().getTotalChipsInTable(), 0);
    expectServersStacks();
}

TEST_F(Hands, TwoHundredHandsAgainstTheBotsKeepEveryStackRight) {
    constexpr int HANDS = 200;
    constexpr std::array MOVES{Move::fold(), Move::check(), Move::call(),
                               Move::call(), Move::call(),  Move::raiseTo(4 * BIG_BLIND)};
    // The fixed seed makes the player's draws the same on each run.
    Random chance(7);
    server.hold({.chips = 700'000'000});
    sitAt({.rules = {.seats = 9},
           .opponents = {{1, 900'000}, {2, 2'345'678}, {4}, {5, 4'000'001}, {7}, {8, 1'500'000}}});
    // Lets the server's bots choose their moves in place of a script, so the hands take many
    // courses.
    for (devserver::Seat* taken : table().seats())
        taken->isScripted = false;

    // The stacks are compared as the table is cleared, which is after the last pot and before the next hand.
    int handsCompared = 0;
    int sidePots = 0;
    model().watchData(ModelKeys::LOTTO_IS_CURRENT_BUY,
                      {this,
                       [&] {
                           // The watched value can also change during a hand, and such changes are
                           // not compared.
                           if (!isHandOver())
                               return;
                           // A failure here leaves only this callback; the HasFailure check in the
                           // loop below then ends the test.
                           ASSERT_EQ(table().croupier().hand(), nullptr);
                           SCOPED_TRACE(testing::Message() << "hand " << ++handsCompared);
                           expectServersStacks();
                           // Adds 1 for a hand with more than one pot, however many there were.
                           sidePots +=
                               model().getData(ModelKeys::ROOM_GAME_OVER_DATA)->chipsPotsInfo.size() > 1;
                       }},
                      false);

    while (handsCompared < HANDS && !HasFailure()) {
        const int before = handsCompared;
        // After a fold the player has no further turn, so the end of the hand must end the wait as
        // well.
        waitUntil([&] { return isOwnTurn() || handsCompared > before; },
                  "the player's turn or the hand's end", 300s);
        if (isOwnTurn())
            act(chance.chance(0.03) ? Move::allIn() : chance.pick(MOVES));
    }
    // Makes sure that the run included enough divided pots for the comparisons to cover them.
    EXPECT_GT(sidePots, 5);
    EXPECT_TRUE(SeatManager::selfInSeat());
}

} // namespace cardora
