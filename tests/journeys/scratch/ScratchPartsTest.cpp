/*
 * Checks the ticket's parts one at a time, without opening the pop-up: where a cell puts its five
 * check points and when a touch counts as a hit, when a cell blinks, how the light border counts
 * its dots and fades, and two static helpers for brush stamps and winners' dates. A cell places
 * its points during layout, so a test sets the texts first, calls validate and only then reads
 * them. Expected places are worked out from the number label's own rectangle, with insets scaled
 * by layoutScale.
 */
#include "features/scratch/LotteryTicketCells.h"
#include "features/scratch/LotteryTicketPopupPage.h"
#include "features/scratch/winners/LotterTicketRender.h"
#include "features/scratch/winners/LotteryLightBorder.h"
#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/activity/ActivityJourney.h"

#include <QDateTime>

namespace cardora {

namespace {

/// The parts of the ticket, on the stage of a logged-in player, whose pictures and texts are loaded.
class ScratchParts : public ActivityJourney {
protected:
    void SetUp() override {
        ActivityJourney::SetUp();
        logIn();
    }
};

TEST_F(ScratchParts, CheckPointsSitInsideTheNumberAndAreHitOnlyWithinTheRadius) {
    const auto cell = make<LotteryTicketScratchItemDark>(3);
    for (const auto& slot : cell->checkPointV())
        EXPECT_FALSE(slot) << "no points before the first layout";
    cell->setPosition(layoutScale(QPointF(208, 0)));
    cell->setNumberText("42");
    cell->setChipText(25'000);
    cell->validate();

    const Label& number = cell->numberLabel();
    // The label's position is relative to its cell, while the check points are relative to the
    // cell's parent, so the cell's position is added before the insets are taken off.
    const QRectF bounds(cell->position() + number.position(), number.size());
    const double left = bounds.left() + layoutScale(12);
    const double top = bounds.top() + layoutScale(18);
    const double right = bounds.right() - layoutScale(12);
    const double bottom = bounds.bottom() - layoutScale(18);
    // Slots run clockwise from the top left, with the centre last; the tests below rely on slot 0
    // being a top corner and slot 3 a bottom one.
    const QPointF expected[] = {
        {left, top}, {right, top}, {right, bottom}, {left, bottom}, {(left + right) / 2, (top + bottom) / 2}};
    for (int slot = 0; slot < 5; ++slot) {
        ASSERT_TRUE(cell->checkPointV()[slot]);
        EXPECT_NEAR(cell->checkPointV()[slot]->point.x(), expected[slot].x(), 1e-9) << slot;
        EXPECT_NEAR(cell->checkPointV()[slot]->point.y(), expected[slot].y(), 1e-9) << slot;
    }
    EXPECT_EQ(cell->containerRectangle(), QRectF(cell->position(), cell->size()));

    // The radius itself misses; a hair inside it hits, and a hit point stays hit.
    const double radius = layoutScale(LotteryTicketPopupPage::BRUSH_RADIUS);
    const QPointF topLeft = expected[0];
    cell->hitCheckPoints(topLeft - QPointF(radius, 0), radius);
    EXPECT_FALSE(cell->checkPointV()[0]->contained);
    // At least one, because the radius around this spot may reach further points of the cell as
    // well.
    EXPECT_GE(cell->hitCheckPoints(topLeft - QPointF(radius - 0.1, 0), radius), 1);
    EXPECT_TRUE(cell->checkPointV()[0]->contained);

    // A point outside the cell hits nothing, however near; the same text again places fresh points.
    EXPECT_EQ(cell->hitCheckPoints(cell->position() - QPointF(1, 1), 1e6), 0);
    cell->setNumberText("42");
    cell->validate();
    EXPECT_FALSE(cell->checkPointV()[0]->contained);
}

TEST_F(ScratchParts, AWinningCellsPointsStandSixteenBelowTheTopAndTwentyAboveTheBottom) {
    const auto cell = make<LotteryTicketWinningItemDark>(1);
    cell->setWinnningText("7");
    cell->validate();
    const Label& number = cell->numberLabel();
    const QRectF bounds(cell->position() + number.position(), number.size());
    EXPECT_NEAR(cell->checkPointV()[0]->point.y(), bounds.top() + layoutScale(16), 1e-9);
    EXPECT_NEAR(cell->checkPointV()[3]->point.y(), bounds.bottom() - layoutScale(20), 1e-9);
}

TEST_F(ScratchParts, ABlinkingCellTurnsLightEveryOtherThreeHundredthsAndDarkAtOnceWhenStopped) {
    const auto cell = make<LotteryTicketScratchItemDark>(0);
    cell->validate();
    // The looks fall at 150, 450, 750 and 1050 ms after this call, so with a change every 300 ms
    // the cell is dark, light, dark and light.
    cell->setLightLabel(true);
    // Time goes by whole frames, so each look is checked half a tick after its start.
    advance(150ms);
    EXPECT_FALSE(cell->looksLight());
    advance(300ms);
    EXPECT_TRUE(cell->looksLight());
    advance(300ms);
    EXPECT_FALSE(cell->looksLight());
    advance(300ms);
    EXPECT_TRUE(cell->looksLight());
    cell->setLightLabel(false);
    EXPECT_FALSE(cell->looksLight());
    EXPECT_FALSE(cell->lightLabel());
}

TEST_F(ScratchParts, TheLightBorderFollowsItsHeightAndBlinksThreeTimes) {
    const auto border = make<LotteryLightBorder>();
    // The heights go up and then down again, so the count has to follow each call and may also
    // shrink, here from 102 dots to 38.
    const std::pair<double, int> frames[] = {{92, 50}, {452, 102}, {10, 38}};
    for (const auto& [height, dots] : frames) {
        border->setBorderHeight(layoutScale(height));
        EXPECT_EQ(border->numDots(), dots) << height;
    }

    border->glow();
    int frame = 0;
    double lowest = 1;
    // The limit of 200 frames ends the loop if the glow never stops; the expected run is 3 × 2 ×
    // 20 + 1 = 121 frames.
    while (border->isGlowing() && frame < 200) {
        runFrame();
        ++frame;
        lowest = std::min(lowest, border->dotsAlpha());
    }
    EXPECT_EQ(frame, 121) << "three fades out and in of twenty frames each, and the frame that ends it";
    EXPECT_DOUBLE_EQ(lowest, 0);
    EXPECT_DOUBLE_EQ(border->dotsAlpha(), 1);
}

TEST_F(ScratchParts, AMoveStampsEveryHalfRadiusAndAWinnersDateIsPadded) {
    const double radius = layoutScale(LotteryTicketPopupPage::BRUSH_RADIUS);
    EXPECT_EQ(LotteryTicketPopupPage::stampsFor(layoutScale(100), radius), 7);
    EXPECT_EQ(LotteryTicketPopupPage::stampsFor(0, radius), 1);
    EXPECT_EQ(LotteryTicketPopupPage::stampsFor(layoutScale(15), radius), 1);

    // March 5 has a one-digit month and day, so both need a leading zero, and noon keeps the local
    // date well away from midnight.
    const qint64 fifthOfMarch = QDateTime(QDate(2026, 3, 5), QTime(12, 0)).toSecsSinceEpoch();
    EXPECT_EQ(LotterTicketRender::dateOf(fifthOfMarch), "2026-03-05");
}

} // namespace

} // namespace cardora
