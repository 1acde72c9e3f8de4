/*
 * Checks the card pictures on a bare stage: how a card code becomes a face, how rows and example
 * hands are spaced, and how flips, overlays and shaking begin and end. Most tests share one pair
 * of cards and look for named pictures inside one card of it. The animations depend on time, so
 * the tests step through exact frames or durations. Cutting a flip short, or having the
 * application inactive, must still leave a card on its face.
 */
#include "domain/ModelKeys.h"
#include "features/tabletop/cards/CardType.h"
#include "features/tabletop/cards/FlipingImage.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/cards/PokerCardTypeImage.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Label.h"
#include "tests/support/Journey.h"
#include "tests/support/RecordedSounds.h"

namespace cardora {

namespace {

// A code is the suit times 256 plus the rank: 1034 is 4 * 256 + 10, and 268 below is 1 * 256 + 12.
constexpr Card TEN_OF_SPADES = 1034;
constexpr Card QUEEN_OF_DIAMONDS = 268;

class CardViews : public Journey {
protected:
    void SetUp() override {
        launch();
        pair = stage().add<HandCard>();
        pair->setPosition(at(640, 360));
        pair->setHandCard(TEN_OF_SPADES, QUEEN_OF_DIAMONDS);
    }

    [[nodiscard]] PokerCard& card(int index) const { return *pair->handCardV()[index]; }
    // Searches inside this one card, so that a picture on the other card of the pair cannot
    // satisfy the check.
    [[nodiscard]] bool shows(int index, const QString& name) const {
        return sees(picture(name).within(exactly(pair->handCardV()[index])));
    }

    Ref<HandCard> pair;
};

} // namespace

TEST_F(CardViews, AFaceIsMadeOfItsRankAndSuitAndIgnoresCodesThatNameNoCard) {
    // Suit 5 and rank 15 lie just outside the deck. Setting such a code must keep the face shown
    // before, which is why the ten of spades is expected afterwards.
    for (const Card nonsense : {NO_CARD, 0x50A, 0x10F, -1})
        card(0).setCard(nonsense);

    for (const auto name : {"poker-black-10", "poker-small-spade", "poker-big-spade"})
        EXPECT_TRUE(shows(0, name)) << name;
    for (const auto name : {"poker-red-12", "poker-small-diamond", "poker-character-12"})
        EXPECT_TRUE(shows(1, name)) << name;
}

TEST_F(CardViews, ARowOfFiveOverlapsByANegativeGap) {
    const auto row = stage().add<CardType>(0.5, -10);
    row->setCards({0x40E, 0x40D, 0x40C, 0x40B, TEN_OF_SPADES});
    frames(1);

    const auto last = refCast<PokerCard>(row->childAt(4));
    EXPECT_EQ(last->card(), TEN_OF_SPADES);
    // One step is the scaled card width plus the gap, so a gap of -10 pulls each card 10 over the
    // one before, and the fifth card stands four steps along.
    EXPECT_DOUBLE_EQ(last->x(), 4 * (PokerCard::CARD_WIDTH * 0.5 - 10));
}

TEST_F(CardViews, AHandRankIsNamedFromTheHelpAndFansItsExampleAtTheGivenStep) {
    const auto royal = stage().add<PokerCardTypeImage>(PokerCardTypeImage::ROYAL_FLUSH);
    const auto highCard = stage().add<PokerCardTypeImage>(PokerCardTypeImage::HIGH_CARD, 0.5, 0.5, 20);
    frames(1);

    EXPECT_TRUE(sees(text("Sảnh rồng").within(exactly(royal))));
    EXPECT_TRUE(sees(text("Mậu thầu").within(exactly(highCard))));
    EXPECT_DOUBLE_EQ(highCard->width() - royal->width(), layoutScale(8));
    const auto cards = refCast<Sprite>(highCard->childAt(0));
    const auto first = refCast<PokerCard>(cards->childAt(0));
    const auto last = refCast<PokerCard>(cards->childAt(4));
    // 782 is 3 * 256 + 14 and 777 is 3 * 256 + 9: one suit, from rank 14 down to rank 9.
    EXPECT_EQ(first->card(), 782);
    EXPECT_EQ(last->card(), 777);
    // Five cards make four steps of 20, hence 80.
    EXPECT_DOUBLE_EQ(last->x() - first->x(), layoutScale(80));
    EXPECT_DOUBLE_EQ(first->x(), layoutScale(140 + 8));
    EXPECT_DOUBLE_EQ(highCard->height(), PokerCard::CARD_HEIGHT * 0.5);
}

TEST_F(CardViews, AFlipWaitsOnItsBackThenTurnsForTwentyFrames) {
    // Faded on purpose, since starting the flip has to take the overlay away.
    card(0).fadeCard();
    card(0).flipCard();
    advance(450ms);
    EXPECT_TRUE(shows(0, "poker-back"));
    EXPECT_EQ(card(0).overlay(), PokerCard::Overlay::None);

    // The back disappears when the card is edge-on, halfway through the turn. Counting frames from
    // that moment pins the second half: not yet face up after ten frames, face up after the
    // eleventh.
    waitUntil([&] { return !shows(0, "poker-back"); }, "the card to stand edge-on", 300ms);
    frames(10);
    EXPECT_FALSE(card(0).isFaceUp());
    frames(1);
    EXPECT_TRUE(shows(0, "poker-black-10"));
    const auto pictures = std::ranges::count_if(
        card(0).children(), [](const auto& child) { return dynamic_cast<const FlipingImage*>(child.get()); });
    EXPECT_EQ(pictures, 1) << "the face's picture for the turn goes with it; the back stays";
}

TEST_F(CardViews, AFlipEndsOnTheFaceWhenCutShort) {
    pair->flipHandCard();
    advance(300ms);
    // Interrupts the flip while the back is still waiting. The cards vanish but are left face up,
    // and the sound that the turn would have made is not played later.
    pair->refresh();
    advance(2s);
    EXPECT_FALSE(sees(ofType<PokerCard>()));
    EXPECT_TRUE(card(0).isFaceUp());
    EXPECT_EQ(sounds().count("ShowCard"), 0);

    pair->flipHandCard();
    advance(600ms);
    // Two cards turn, but the sound is played once for the pair.
    EXPECT_EQ(sounds().count("ShowCard"), 1);
    // Suspending ends the turn at once, with both cards on their faces.
    suspend();
    EXPECT_TRUE(card(0).isFaceUp() && card(1).isFaceUp());

    // While the application is inactive a flip has no animation: the card is face up as soon as
    // the call returns.
    model().setData(ModelKeys::APP_DEACTIVATE, true);
    card(0).flipCard();
    EXPECT_TRUE(card(0).isFaceUp());
}

TEST_F(CardViews, OneOverlayAtATimeAndOnlyOnTheCardNamed) {
    // The ten here is of another suit than the ten in the pair, so it must light nothing. A match
    // needs the whole code and not just the rank.
    pair->hightLightHandCard(Cards::of(Cards::HEART, Cards::TEN));
    pair->hightLightHandCard(QUEEN_OF_DIAMONDS);
    EXPECT_FALSE(shows(0, "poker-hight-light"));
    EXPECT_TRUE(shows(1, "poker-hight-light"));

    pair->fadeHandCard();
    EXPECT_EQ(count(picture("poker-dark-light")), 2);
    EXPECT_FALSE(sees(picture("poker-hight-light")));
}

TEST_F(CardViews, AShakingCardStaysNearItsPlaceAndReturnsToIt) {
    const QPointF rest = card(1).position();
    double farthest = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Called again on each frame, as repeated calls must not let the card drift: the offset is
        // measured from the place where it first stood.
        card(1).shakeCard();
        frames(1);
        farthest = std::max(farthest, (card(1).position() - rest).manhattanLength());
    }
    EXPECT_GT(farthest, 0);
    EXPECT_LE(farthest, 4);

    card(1).stopShakeCard();
    frames(5);
    EXPECT_EQ(card(1).position(), rest);
}

TEST(FlipingImage, TheRecedingEdgeChangesSidesAtTheHalfTurn) {
    using Corners = Image::Corners;
    // At both values the picture is 40 of its 80 wide and centred, from 20 to 60. One upright edge
    // keeps the full 160 and the other loses 10 at each end: the right edge before the half turn,
    // the left one after it.
    EXPECT_EQ(FlipingImage::cornersAt(-0.5, {80, 160}), (Corners{{{20, 0}, {60, 10}, {20, 160}, {60, 150}}}));
    EXPECT_EQ(FlipingImage::cornersAt(0.5, {80, 160}), (Corners{{{20, 10}, {60, 0}, {20, 150}, {60, 160}}}));
}

} // namespace cardora
