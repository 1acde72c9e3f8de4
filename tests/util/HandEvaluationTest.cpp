/*
 * Checks the client's poker hand evaluation against worked hands, against the ranking in
 * devserver, and through the event that reports a new best hand. Hands are written as text, which
 * evaluate turns into cards, passing the first two apart from the rest. calculateType leaves its
 * result in static state that highCards, keyCardArray and setBestPoker work from, so evaluate has
 * to run before them.
 */
#include "devserver/poker/HandRank.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/BestHand.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "platform/core/Random.h"
#include "tests/support/SteppedTest.h"
#include "util/hand/CalculateCardType.h"

namespace cardora {
namespace {

using HandEvaluationTest = SteppedTest;

// A character's position is its number: '2' is 2, 'T' is 10 and 'A' is 14. The dots fill the
// places below 2, and indexOf finds the first of them, so ".." becomes suit 0 and value 0, an
// empty place.
const QString VALUES = "..23456789TJQKA";
const QString SUITS = ".dchs";

// Needs at least two cards, because subspan(2) is undefined on a shorter list.
int evaluate(const QString& text) {
    std::vector<Card> cards;
    for (const QString& card : text.split(' '))
        cards.push_back(Cards::of(int(SUITS.indexOf(card[1])), int(VALUES.indexOf(card[0]))));
    return CalculateCardType::calculateType(cards[0], cards[1], std::span(cards).subspan(2));
}

QString textOf(const FiveCards& cards) {
    QStringList names;
    for (const Card card : cards)
        names << QString(VALUES[Cards::value(card)]) + SUITS[Cards::suit(card)];
    return names.join(' ');
}

TEST_F(HandEvaluationTest, PicksTheBestFiveAndTheCardsThatMakeTheType) {
    const std::tuple<QString, int, QString, int> cases[] = {
        {"As Ks Qs Js Ts 9s 2d", 10, "As Ks Qs Js Ts", 5}, {"Ah Kh 5h 4h 3h 2h 9c", 10, "5h 4h 3h 2h Ah", 5},
        {"Ac Ad Ah As Kc Kd 2s", 9, "Ac Ad Ah As Kc", 4},  {"9c 9d 9h 4s 4c 4d 2s", 8, "9c 9d 9h 4s 4c", 5},
        {"Kh Qh 9h 8h 7h 6h 5c", 7, "Kh Qh 9h 8h 7h", 5},  {"As Kd 5c 4h 3s 2d 9c", 6, "5c 4h 3s 2d As", 5},
        {"9s 8d 8c 7h 6s 5d 5c", 6, "9s 8c 7h 6s 5d", 5},  {"Qc Qd 9h 9s 5c 5d 3h", 4, "Qc Qd 9h 9s 5c", 4},
        {"7c 7d Ah 2s 9c", 3, "7c 7d Ah 9c 2s", 2},        {"As Ad", 3, "As Ad .. .. ..", 2},
        {".. .. 3c 3d 3h Ks 9c", 5, "3c 3d 3h Ks 9c", 3},  {"Kd As", 2, "As Kd .. .. ..", 0},
    };
    for (const auto& [hand, type, best, keyCount] : cases) {
        SCOPED_TRACE(hand.toStdString());
        EXPECT_EQ(evaluate(hand), type);
        EXPECT_EQ(textOf(CalculateCardType::highCards()), best);
        // The key cards are the first keyCount of the best five, and the places after them stay
        // zero. For "7c 7d Ah 2s 9c" they are 7c, 7d and three empty places.
        FiveCards keys{};
        std::copy_n(CalculateCardType::highCards().begin(), keyCount, keys.begin());
        EXPECT_EQ(CalculateCardType::keyCardArray(), keys);
    }
}

// A multiset of values ignores suit and order, as two rankings may pick different suits among
// equal values.
std::multiset<int> valuesOf(std::span<const Card> cards) {
    const auto values = cards | std::views::transform(&Cards::value);
    return {values.begin(), values.end()};
}

TEST_F(HandEvaluationTest, AgreesWithTheServersRanking) {
    constexpr int HANDS = 30'000;
    // Every other hand comes from few values, so that the rare types and the wheel turn up often.
    std::vector<Card> decks[] = {devserver::fullDeck(), devserver::fullDeck()};
    std::erase_if(decks[1],
                  [](Card card) { return Cards::value(card) > 6 && Cards::value(card) < Cards::KING; });

    std::set<int> typesSeen;
    for (int round = 0; round < HANDS; ++round) {
        auto& deck = decks[round % 2];
        Random::shared().shuffle(deck);
        // Five, six or seven cards in turn. Since 2 and 3 share no factor, any six rounds pair
        // both decks with all three sizes.
        const auto cards = std::span(deck).first(5 + round % 3);
        const auto hand = HandEvaluation::of(cards[0], cards[1], cards.subspan(2));
        // The client gives the royal flush and lower straight flushes one type, so a higher server
        // type is capped to it.
        const int serversType = std::min(int(devserver::rankHand(cards).type), HandTypes::STRAIGHT_FLUSH);
        ASSERT_EQ(hand.type, serversType) << "hand " << round;
        ASSERT_EQ(valuesOf(hand.highCards), valuesOf(devserver::bestFive(cards))) << "hand " << round;
        typesSeen.insert(hand.type);
    }
    // The comparison proves little for a type that was not dealt, so all nine have to turn up.
    EXPECT_EQ(typesSeen.size(), 9u);
}

TEST_F(HandEvaluationTest, ReportsOnlyACompleteHandThatBeatsTheRecord) {
    QString reported;
    const auto note = [&](const BestHand& hand) { reported = textOf(hand.cards); };
    context().addEventListener(CommandEventNames::ROOM_SET_BEST_POKER, {this, note});
    const auto reports = [&](const Value& record, const QString& hand) {
        reported.clear();
        model().setData(ModelKeys::USER_DATA, make<UserData>(Value::object({{"bestpoker", record}})));
        evaluate(hand);
        CalculateCardType::setBestPoker();
        return !reported.isEmpty();
    };
    const QString pairOfTens = "31a2a3d4512";
    // Equal to the record in its values, and a tie is not reported. With 3c in place of 2c,
    // further down, the last card decides and the hand is.
    EXPECT_FALSE(reports(pairOfTens, "Ts Th Kd 5c 2c"));
    EXPECT_FALSE(reports(pairOfTens, "9s 9h Ad Kc Qc"));
    EXPECT_FALSE(reports("a4e4d4c4b4a", "Ac Ad Ah As Kc"));
    EXPECT_TRUE(reports("A4e4d4c4b4a", "2s 2h 3d 5c 7c"));
    EXPECT_TRUE(reports("34f4f4f4f4f", "2s 2h 3d 5c 7c"));
    EXPECT_TRUE(reports(pairOfTens, "2s 2h 3d 3c 4c"));
    EXPECT_TRUE(reports(pairOfTens, "Ts Th Kd 5c 3c"));
    EXPECT_EQ(reported, "Th Ts Kd 5c 3c");

    for (const Value& none : {Value(), Value("0"), Value(0), Value("")})
        EXPECT_TRUE(reports(none, "7s 5h 4d 3c 2c"));
    // A pair of aces, but only two cards, so nothing is reported even without a record.
    EXPECT_FALSE(reports("0", "As Ah"));
    // This state stays in the model, so the check has to come last.
    model().setData(ModelKeys::USER_IN_TUTOTIA, make<TutoriaUIStatusData>(TutoriaUIStatusData{true}));
    EXPECT_FALSE(reports("0", "Ac Ad Ah As Kc"));
}

} // namespace
} // namespace cardora
