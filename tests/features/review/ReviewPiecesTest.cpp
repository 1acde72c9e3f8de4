/*
 * Puts the pieces of the hand review on a stage and checks what they show: seat labels, seats with
 * their cards, a row of the player list and the small card. The first tests share one two-player
 * record from hand(), which varies by winner, showdown and card type. Pieces get their data and
 * are validated before their looks are read.
 */
#include "domain/room/GameOverData.h"
#include "features/review/detail/GameReviewPlayerListItemRender.h"
#include "features/review/record/GameReviewData.h"
#include "features/review/table/GameReviewTableRender.h"
#include "features/review/table/GameReviewUserSeat.h"
#include "features/review/table/GameReviewUserSeatLabel.h"
#include "features/review/table/SmallPokerCard.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

using Action = OperationResultData;

constexpr Card ACE_OF_SPADES = 1038;
constexpr Card KING_OF_SPADES = 1037;
// Hearts are suit 3 in the high byte: 3 * 256 + 12 = 780.
constexpr Card QUEEN_OF_HEARTS = 780;
constexpr Card JACK_OF_HEARTS = 779;

// Holds the launched app, the sample record and a helper that puts a piece on the stage.
class ReviewPieces : public Journey {
protected:
    void SetUp() override { launch(); }

    /// The player in seat 0 and another in seat 4; `winner` takes the one pot, shown or not.
    static Ref<GameReviewData> hand(int winner, bool showdown, int cardType = GameOverData::TYPE_PAIR) {
        auto record = make<GameReviewData>();
        record->selfSeatId = 0;
        record->selfHandCard1 = ACE_OF_SPADES;
        record->selfHandCard2 = KING_OF_SPADES;
        record->playerList = {{.seatId = 0, .name = "Minh"}, {.seatId = 4, .name = "Lan"}};
        record->gameOverData = make<GameOverData>();
        // Without a showdown the list of shown hands starts empty, so seat 4's cards stay unknown
        // to the record, while the player's own are still held in selfHandCard1 and selfHandCard2.
        if (showdown)
            record->gameOverData->playerList = {
                {.seatId = 0, .card1 = ACE_OF_SPADES, .card2 = KING_OF_SPADES, .cardType = cardType},
                {.seatId = 4, .card1 = QUEEN_OF_HEARTS, .card2 = JACK_OF_HEARTS, .cardType = cardType}};
        record->gameOverData->chipsPotsInfo = {
            {.perMoney = 400,
             .winner = {{.seatId = winner, .cardType = cardType, .cards = {ACE_OF_SPADES, KING_OF_SPADES}}}}};
        // Comes last, because it derives winnings and flags from the players and pots set above.
        record->caculateWinChips();
        return record;
    }

    // Validates at once, so the piece is laid out before it is used. Data set later needs another
    // validate() where the layout or the cards are checked.
    template <class T, class... Args>
    Ref<T> show(const Args&... args) {
        const auto piece = stage().add<T>(args...);
        piece->validate();
        return piece;
    }

    [[nodiscard]] static QString entry(const char* array, int index) {
        return Localization::getArrayText(array, index);
    }
};

} // namespace

// The card types at both ends of the range map to entries 10 and 0 of the text array, while 0 and
// 12 lie outside and hide the line. Without a showdown the winner in seat 4 shows no type, and the
// loser in seat 0 reads as folded.
TEST_F(ReviewPieces, ASeatLabelNamesTheShownHandOrTheFold) {
    const struct {
        int cardType;
        bool showdown;
        int seat;
        std::optional<QString> line;
    } cases[] = {
        {GameOverData::TYPE_ROYAL_FLUSH, true, 4, entry("ROOM.CARD_TYPE", 10)},
        {GameOverData::TYPE_PIE_CARD, true, 4, entry("ROOM.CARD_TYPE", 0)},
        {0, true, 4, std::nullopt},
        {12, true, 4, std::nullopt},
        {GameOverData::TYPE_PAIR, false, 4, std::nullopt},
        {GameOverData::TYPE_PAIR, false, 0, entry("ROOM.OPERATION_TYPE", 2)},
    };
    for (const auto& each : cases) {
        // Each case gets a new label, so nothing shown for one can carry over into the next.
        const auto label = show<GameReviewUserSeatLabel>(each.seat);
        label->setData(hand(4, each.showdown, each.cardType));
        EXPECT_EQ(label->cardTypeLine().isVisible(), each.line.has_value())
            << each.cardType << " " << each.seat;
        // The text counts just where a line is expected; a hidden line may hold anything.
        if (each.line) {
            EXPECT_EQ(label->cardTypeLine().text(), *each.line);
        }
        label->removeFromParent();
    }
}

// The sample hand has no bets, so the winner shows the whole pot of 400 and the loser nothing
// lost.
TEST_F(ReviewPieces, ASeatLabelShowsWhatWasWonOrPutIn) {
    const auto winner = show<GameReviewUserSeatLabel>(4);
    const auto loser = show<GameReviewUserSeatLabel>(0);
    const auto record = hand(4, false);
    winner->setData(record);
    loser->setData(record);
    EXPECT_EQ(winner->resultLine().text(), "+$400");
    EXPECT_EQ(loser->resultLine().text(), "$0") << "a fold that put nothing in moved nothing";
    EXPECT_EQ(winner->nameLine().text(), "Lan");
}

// The player's own cards are face up even without a showdown, whoever won.
TEST_F(ReviewPieces, TheOwnSeatShowsItsCardsDimmedWhenItLostAndLitWhenItWonTheMainPot) {
    const auto seat = show<GameReviewUserSeat>(0);
    seat->setSeatPostion(GameReviewUserSeatLabel::SEAT_POSITION_BOTTOM);

    seat->setData(hand(4, false));
    seat->validate();
    EXPECT_TRUE(seat->leftCard().isFaceUp());
    EXPECT_EQ(seat->leftCard().overlay(), PokerCard::Overlay::Dark);
    EXPECT_FALSE(seat->winnerIcon().isVisible());

    // The same seat takes a second record, so the dark overlay and the hidden icon of the first
    // must both give way.
    seat->setData(hand(0, false));
    seat->validate();
    EXPECT_TRUE(seat->leftCard().isFaceUp());
    EXPECT_EQ(seat->leftCard().overlay(), PokerCard::Overlay::Highlight);
    EXPECT_TRUE(seat->showsWin());
    EXPECT_DOUBLE_EQ(seat->winnerIcon().scaleX(), 1);
}

// The win still shows through the icon, but cards that were never seen are neither turned up nor
// highlighted.
TEST_F(ReviewPieces, AnotherSeatThatWonUnseenKeepsItsCardsDown) {
    const auto seat = show<GameReviewUserSeat>(4);
    seat->setSeatPostion(GameReviewUserSeatLabel::SEAT_POSITION_UP);
    seat->setData(hand(4, false));
    seat->validate();
    EXPECT_FALSE(seat->leftCard().isFaceUp());
    EXPECT_EQ(seat->leftCard().overlay(), PokerCard::Overlay::None);
    EXPECT_TRUE(seat->winnerIcon().isVisible());
}

TEST_F(ReviewPieces, ARowShowsStreetTotalsAfterTheFlopAndTheOwnCardsAfterAFold) {
    GameReviewPlayerListData player{
        .seatId = 0, .selfSeatId = 0, .selfCard1 = ACE_OF_SPADES, .selfCard2 = KING_OF_SPADES};
    // Adds an action of seat 0 to a street, with the chips as that street's total so far.
    const auto add = [](StreetActions& street, Action::Type type, qint64 chips) {
        street[0].gameBetDataVct.push_back({.seatId = 0, .operationType = type, .betInChips = chips});
    };
    add(player.flopCardOperation, Action::SEAT_RAISE, 200);
    add(player.flopCardOperation, Action::SEAT_CALL, 600);
    // A forced raise takes the same text entry as a call, and the fold shows no amount although
    // 300 is recorded with it.
    add(player.turnCardOperation, Action::MUST_RAISE, 300);
    add(player.turnCardOperation, Action::SEAT_FOLD, 300);

    const auto row = make<GameReviewPlayerListItemRender>();
    // The width is set before validate(), which lays the row out.
    row->setWidth(layoutScale(900));
    row->setData(player);
    stage().addChild(row);
    row->validate();

    // Gathers the lines of one street; index 0 is before the flop, 1 the flop and 2 the turn.
    const auto texts = [&row](int street) {
        QStringList lines;
        for (const auto& line : row->actionLines()[street])
            lines.append(line->text());
        return lines;
    };
    EXPECT_EQ(texts(1), QStringList({entry("ROOM.OPERATION_TYPE", 8) + " 200",
                                     entry("ROOM.OPERATION_TYPE", 4) + " 600"}));
    EXPECT_EQ(texts(2),
              QStringList({entry("ROOM.OPERATION_TYPE", 4) + " 300", entry("ROOM.OPERATION_TYPE", 2)}));
    EXPECT_TRUE(texts(0).isEmpty());
    EXPECT_TRUE(row->holeCard(0).isFaceUp());
    EXPECT_EQ(row->holeCard(0).card(), ACE_OF_SPADES);
    // Two lines in a street still fit, so the row stays at its minimum height.
    EXPECT_DOUBLE_EQ(row->height(), layoutScale(GameReviewPlayerListItemRender::MIN_HEIGHT));
}

TEST_F(ReviewPieces, ASmallCardStartsAsTheAceOfHeartsAndIgnoresTheSameCode) {
    const auto card = stage().add<SmallPokerCard>();
    // NO_CARD changes nothing on a new card, so turning it up shows the ace it started with.
    card->setCard(NO_CARD);
    card->showCard();
    EXPECT_TRUE(sees(picture("poker-red-14").within(exactly(card))));
    EXPECT_TRUE(sees(picture("poker-small-heart").within(exactly(card))));
    // The card is already face up, so the new face must appear without another showCard().
    card->setCard(KING_OF_SPADES);
    EXPECT_TRUE(sees(picture("poker-black-13").within(exactly(card))));
    EXPECT_TRUE(sees(picture("poker-small-spade").within(exactly(card))));
}

} // namespace cardora
