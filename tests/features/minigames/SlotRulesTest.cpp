/*
 * Checks the slot game's rules apart from its display: the random lines of the reel, the bets
 * derived from the blind or from configured ranges, and the reading of lucky card codes.
 */
#include "features/minigames/slot/FlashBar.h"
#include "features/minigames/slot/SlotBets.h"
#include "features/minigames/slot/SlotBonusPopUp.h"
#include "features/minigames/slot/SlotPokers.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"
#include "util/hand/CalculateCardType.h"

#include <gtest/gtest.h>

#include <set>

namespace cardora {

namespace {

constexpr int HIGH_CARD = 2;

} // namespace

// Each seed gives one line, and the loop ends once all 52 first cards have turned up. The seed
// limit makes a card that never comes first fail the count below instead of looping for ever.
TEST(SlotReel, EveryRandomLineIsAHighCardThatRunsThroughTheSuits) {
    std::set<std::pair<int, int>> starts;
    for (std::uint64_t seed = 1; starts.size() < 52 && seed < 20'000; ++seed) {
        Random random(seed);
        const SlotPokers::Line line = SlotPokers::getCardsRandom(random);
        starts.insert({Cards::suit(line[0]), Cards::value(line[0])});
        EXPECT_EQ(CalculateCardType::calculateType(NO_CARD, NO_CARD, line), HIGH_CARD) << seed;
        // The fifth card is back at the first one's suit, after the four suits have had their
        // turn.
        EXPECT_EQ(Cards::suit(line[4]), Cards::suit(line[0]));
    }
    EXPECT_EQ(starts.size(), 52u);
}

// The loop has no limit of its own and ends because some seed starts with a king, which the test
// above establishes.
TEST(SlotReel, ValuesStepOnAndStartAgainAtTwo) {
    // Found by seeding: the first line whose first value is a king.
    for (std::uint64_t seed = 1;; ++seed) {
        Random random(seed);
        const SlotPokers::Line line = SlotPokers::getCardsRandom(random);
        if (Cards::value(line[0]) != Cards::KING)
            continue;
        std::vector<int> values;
        for (const Card card : line)
            values.push_back(Cards::value(card));
        // From 13 the steps are 1, 1, 3 and 4; the ace is 14, and the value after it is 2.
        EXPECT_EQ(values, (std::vector<int>{13, 14, 2, 5, 9}));
        break;
    }
}

// Each bet doubles the one before. With blind 500 and multiple 2 the top bet would be 4000, so the
// cap of 1000 becomes the top and the others are its half and quarter. A missing or zero multiple
// counts as 1, and a missing cap sets no limit.
TEST(SlotBets, FollowTheBlindUpToTheCap) {
    struct Case {
        double smallBlind;
        Value multiple;
        Value cap;
        SlotBets::Bets bets;
    };
    const std::vector<Case> cases{
        {100, 2, 1000, {200, 400, 800}},         {500, 2, 1000, {250, 500, 1000}},
        {100, Value(), 1000, {100, 200, 400}},   {100, 0, Value(), {100, 200, 400}},
        {1000, 3, Value(), {3000, 6000, 12000}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SlotBets::fromSmallBlind(each.smallBlind, each.multiple, each.cap), each.bets)
            << each.smallBlind;
}

// Blind 100 lies in the first range, whose upper bound counts, and in the third, which wins as the
// later one. The range with bound "x" is skipped; otherwise its 900 would cover 200 as well.
TEST(SlotBets, ARangeLeavesOutItsLowerBoundAndTheLastMatchWins) {
    const Xml ranges = Xml::parse("<r><a><sb>50</sb><mb>100</mb><e>1</e><f>2</f><g>3</g></a>"
                                  "<a><sb>100</sb><mb>200</mb><e>4</e><f>5</f><g>6</g></a>"
                                  "<a><sb>90</sb><mb>150</mb><e>7</e><f>8</f><g>9</g></a>"
                                  "<a><sb>x</sb><mb>900</mb><e>7</e><f>8</f><g>9</g></a></r>");
    EXPECT_EQ(SlotBets::fromRanges(ranges, 100), (SlotBets::Bets{7, 8, 9}));
    EXPECT_EQ(SlotBets::fromRanges(ranges, 200), (SlotBets::Bets{4, 5, 6}));
    EXPECT_EQ(SlotBets::fromRanges(ranges, 50), std::nullopt);
    EXPECT_EQ(SlotBets::fromRanges(Xml::parse("<broken"), 100), std::nullopt);
}

TEST(SlotLuckyCards, ReadAsRanksAndTakeTheSuitsInTurn) {
    EXPECT_EQ(FlashBar::luckyText({"a", "3", "e"}), "10, 3, A");
    EXPECT_EQ(FlashBar::luckyText({"b", "c", "d"}), "J, Q, K");
    const std::vector<std::pair<int, QString>> places{{0, "9"}, {1, "a"}, {2, "e"},
                                                      {3, "2"}, {4, "c"}, {5, "d"}};
    std::vector<Card> cards;
    for (const auto& [place, value] : places)
        cards.push_back(SlotBonusPopUp::luckyCard(place, value));
    // The high byte is the suit and the low byte the value. Places 0 to 3 take suits 1 to 4, and
    // places 4 and 5 both take suit 1.
    EXPECT_EQ(cards, (std::vector<Card>{0x109, 0x20A, 0x30E, 0x402, 0x10C, 0x10D}));
    // As a hex digit "f" would be 15, one past the ace, and "z" is no digit at all.
    EXPECT_EQ(SlotBonusPopUp::luckyCard(0, "f"), NO_CARD);
    EXPECT_EQ(SlotBonusPopUp::luckyCard(0, "z"), NO_CARD);
}

} // namespace cardora
