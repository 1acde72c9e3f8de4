/*
 * Checks the record of a played hand and the small texts and positions its review shows. The
 * helpers build a three-handed game, add bets street by street and make pots; caculateWinChips()
 * then derives each player's bets and winnings from them. It needs the game-over data in place
 * first, since without it nothing is worked out.
 */
#include "domain/room/GameOverData.h"
#include "features/review/calculator/CardTypeUnit.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/record/GameReviewRecorder.h"
#include "features/review/table/GameReviewTableRender.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

using Action = OperationResultData;

// A card code is the suit times 256 plus the value: 4 * 256 + 14 = 1038.
constexpr Card ACE_OF_SPADES = 1038;
constexpr Card KING_OF_SPADES = 1037;

/// Seats 1 (the player), 3 and 5 were dealt in.
GameReviewData threeHanded() {
    GameReviewData hand;
    hand.selfSeatId = 1;
    hand.selfHandCard1 = ACE_OF_SPADES;
    hand.selfHandCard2 = KING_OF_SPADES;
    for (const int seat : {1, 3, 5})
        hand.playerList.push_back({.seatId = seat});
    return hand;
}

// The amount is what the seat has in on that street so far, not what this action adds.
void bet(GameReviewData& hand, int street, int seat, Action::Type type, qint64 streetBet) {
    hand.streetActions(street)[seat].gameBetDataVct.push_back(
        {.seatId = seat, .operationType = type, .betInChips = streetBet});
}

// The amount goes to each of the winners in full; it is not divided among them.
GameOverData::Pot pot(qint64 perMoney, std::initializer_list<int> winners, int cardType = 0) {
    GameOverData::Pot pot{.perMoney = perMoney};
    for (const int seat : winners)
        pot.winner.push_back({.seatId = seat, .cardType = cardType});
    return pot;
}

} // namespace

// On the first street the call to 100 replaces the blind of 50, so the total is 100 + 200 + 0 =
// 300 and not 350.
TEST(HandRecord, ATotalBetAddsTheLastBetOfEachStreet) {
    GameReviewData hand = threeHanded();
    bet(hand, GameReviewData::BEFORE_FLOP, 3, Action::SEAT_SMALLBLIND, 50);
    bet(hand, GameReviewData::BEFORE_FLOP, 3, Action::SEAT_CALL, 100);
    bet(hand, GameReviewData::FLOP, 3, Action::SEAT_RAISE, 200);
    bet(hand, GameReviewData::TURN, 3, Action::SEAT_FOLD, 0);
    hand.gameOverData = make<GameOverData>(GameOverData{.chipsPotsInfo = {pot(300, {5})}});
    hand.caculateWinChips();
    EXPECT_EQ(hand.player(3)->betInChips, 300);
    EXPECT_EQ(hand.player(1)->betInChips, 0);
}

// Seat 5 gets 500 from the shared pot and 200 from the second, 700 in all. It shares the main pot
// too, but seat 3 stands first in it and takes the flag.
TEST(HandRecord, ASplitPotPaysEachWinnerAndOnlyTheFirstOfTheMainPotIsTheBigWinner) {
    GameReviewData hand = threeHanded();
    hand.gameOverData = make<GameOverData>(GameOverData{
        .playerList = {{.seatId = 3}, {.seatId = 5}},
        .chipsPotsInfo = {pot(500, {3, 5}), pot(200, {5})},
    });
    hand.caculateWinChips();

    const auto* first = hand.player(3);
    const auto* second = hand.player(5);
    EXPECT_TRUE(first->isWin && first->isBigWinner);
    EXPECT_EQ(first->winChip, 500);
    EXPECT_TRUE(second->isWin);
    EXPECT_FALSE(second->isBigWinner);
    EXPECT_EQ(second->winChip, 700);
    EXPECT_FALSE(hand.player(1)->isWin);
    // Hands already listed from a showdown are left as they are, with no own hand added.
    EXPECT_EQ(hand.gameOverData->playerList.size(), 2u);
}

// The empty player list stands for a hand without a showdown. Winning both pots must add the own
// hand just once, with the card type taken from the winner's entry, while the chips add up to 150
// + 50 = 200.
TEST(HandRecord, AHandWonWithoutAShowdownShowsThePlayersOwnCards) {
    GameReviewData hand = threeHanded();
    hand.gameOverData =
        make<GameOverData>(GameOverData{.chipsPotsInfo = {pot(150, {1}, 1), pot(50, {1}, 1)}});
    hand.caculateWinChips();

    ASSERT_EQ(hand.gameOverData->playerList.size(), 1u);
    const GameOverData::Player& own = hand.gameOverData->playerList.front();
    EXPECT_EQ(own.seatId, 1);
    EXPECT_EQ(own.card1, ACE_OF_SPADES);
    EXPECT_EQ(own.card2, KING_OF_SPADES);
    EXPECT_EQ(own.cardType, 1);
    EXPECT_EQ(hand.player(1)->winChip, 200);
}

TEST(HandRecord, WithoutResultsNothingIsWorkedOut) {
    GameReviewData hand = threeHanded();
    bet(hand, GameReviewData::BEFORE_FLOP, 3, Action::SEAT_BIGBLIND, 100);
    hand.caculateWinChips();
    EXPECT_EQ(hand.player(3)->betInChips, 0);
}

// Minutes, days and months are padded to two digits, but the hour is not.
TEST(HandRecord, DatesAndTimesKeepTheirMinutesWhole) {
    const struct {
        QDateTime time;
        const char* date;
        const char* clock;
    } cases[] = {
        {{QDate(2026, 3, 7), QTime(9, 5)}, "07/03/2026", "9:05"},
        {{QDate(2026, 12, 28), QTime(14, 0)}, "28/12/2026", "14:00"},
        {{QDate(2027, 1, 1), QTime(0, 59)}, "01/01/2027", "0:59"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(GameReviewRecorder::dateText(each.time), each.date);
        EXPECT_EQ(GameReviewRecorder::timeText(each.time), each.clock);
    }
}

// The second argument is the player's own seat, which always lands in slot 4. The others follow
// round nine slots: seat 1 seen from seat 6 gives 1 - 6 + 4 = -1, which wraps to 8.
TEST(HandRecord, TheReviewTurnsTheTableSoThatThePlayerSitsAtTheBottom) {
    const std::pair<int, int> slots[] = {{6, 4}, {2, 0}, {1, 8}, {7, 5}, {0, 7}};
    for (const auto& [seat, slot] : slots)
        EXPECT_EQ(GameReviewTableRender::slotOf(seat, 6), slot) << "seat " << seat;
    EXPECT_EQ(GameReviewTableRender::slotOf(0, 0), 4);
}

TEST(HandRecord, ChancesShowWithoutNeedlessDecimals) {
    // The decimal appears only where it says something, so 12.0 loses it and 12.5 keeps it.
    const std::pair<double, const char*> cases[] = {{0, "0%"}, {12.5, "12.5%"}, {12.0, "12%"}, {100, "100%"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CardTypeUnit::probabilityText(value), text);
}

} // namespace cardora
