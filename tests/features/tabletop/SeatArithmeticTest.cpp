/*
 * Checks the arithmetic behind a seat without launching the application: which buy-in amounts a
 * player is offered, and how the countdown brush moves and changes colour. The range tests put
 * limits and money in and read amounts back through positions. The brush tests step frame by frame
 * at a pace made from turn length and frame rate, so time here is a count of frames, not a clock.
 */
#include "features/tabletop/buyin/BuyInRange.h"
#include "features/tabletop/seats/view/CountdownBrush.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <map>

namespace cardora {

// The default is half the maximum, raised to the minimum, then cut to the money. For 2000 to 3000
// the half is 1500, so 2000 is offered; with 7500 in hand, 10,000 becomes 7500. Money one short of
// the minimum turns the three amounts to 0.
TEST(BuyInRange, OffersWhatThePlayerCanPayWithinTheTablesLimits) {
    const struct {
        qint64 minimum, maximum, money;
        qint64 byDefault, opensAt, most;
        bool offersAChoice;
    } cases[] = {
        {1000, 20'000, 50'000, 10'000, 10'000, 20'000, true},
        {1000, 20'000, 15'500, 10'000, 10'000, 15'500, true},
        {1000, 20'000, 7500, 7500, 7500, 7500, true},
        {1000, 20'000, 1000, 1000, 1000, 1000, false},
        {1000, 20'000, 999, 0, 0, 0, false},
        // Half the maximum is the minimum, or below it.
        {1000, 2000, 9000, 1000, 1000, 2000, true},
        {2000, 3000, 9000, 2000, 2000, 3000, true},
        {2000, 2000, 9000, 2000, 2000, 2000, false},
        {0, 20'000, 50'000, 10'000, 10'000, 20'000, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.minimum << " to " << test.maximum << " with " << test.money);
        const BuyInRange range(test.minimum, test.maximum, test.money);
        EXPECT_EQ(range.defaultAmount(), test.byDefault);
        EXPECT_EQ(range.amountAt(range.startPosition()), test.opensAt);
        EXPECT_EQ(range.amountAt(range.topPosition()), test.most);
        EXPECT_EQ(range.offersAChoice(), test.offersAChoice);
    }
}

TEST(BuyInRange, StopsAtMultiplesOfTheMinimumAndNeverPassesTheMoney) {
    const BuyInRange range(1000, 20'000, 7900);
    EXPECT_EQ(range.amountAt(0), 1000);
    EXPECT_EQ(range.amountAt(2.6), 1000);
    EXPECT_EQ(range.amountAt(2.7), 2000);
    EXPECT_EQ(range.amountAt(30), 7000);
    // The last stop is the money itself, 7900, although it is no multiple of 1000, and it is
    // reached slightly before the top position.
    EXPECT_EQ(range.amountAt(range.topPosition() - 0.5), 7900);
}

TEST(CountdownBrush, GoesRoundWithoutAGapInTheTurnsTimeAndWarmsOnTheWay) {
    constexpr int FRAME_RATE = 52;
    const auto pace = CountdownBrush::Pace::of(20, FRAME_RATE);
    CountdownBrush brush;
    std::map<Color, double> reachedAfter;

    int frames = 0;
    // The limit of 30 seconds, 1560 frames, ends the loop if the brush never reports that it is
    // done.
    while (!brush.isDone() && frames < 30 * FRAME_RATE) {
        const QPointF before = brush.position();
        brush.advance(pace);
        ASSERT_LE(QLineF(before, brush.position()).length(), pace.distance + 1e-6);
        // try_emplace keeps the first time a colour is seen, while the frame count still rises on
        // each pass. A colour that never came up reads as 0 below and fails its check.
        reachedAfter.try_emplace(brush.color(), double(++frames) / FRAME_RATE);
    }

    EXPECT_NEAR(double(frames) / FRAME_RATE, 20, 0.2);
    EXPECT_LT(QLineF(brush.position(), {62, 4}).length(), 1e-6);
    EXPECT_NEAR(reachedAfter[0x01FF00], 7.7, 0.1);
    EXPECT_NEAR(reachedAfter[CountdownBrush::YELLOW], 12.6, 0.1);
    EXPECT_NEAR(reachedAfter[CountdownBrush::RED], 17.5, 0.1);
}

TEST(CountdownBrush, EndsRedOnAShortTurnToo) {
    CountdownBrush brush;
    for (int frame = 0; frame < 10 * 52; ++frame)
        brush.advance(CountdownBrush::Pace::of(10, 52));
    EXPECT_EQ(brush.color(), CountdownBrush::RED);
}

} // namespace cardora
