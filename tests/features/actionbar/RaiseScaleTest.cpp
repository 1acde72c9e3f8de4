/*
 * Checks how a slider position from 0 to 100 maps to a raise, given a minimum, a maximum and a
 * blind.
 */
#include "features/actionbar/raise/RaiseScale.h"

#include <gtest/gtest.h>

namespace cardora {

namespace {

using Amounts = std::initializer_list<std::pair<double, qint64>>;

void expectAmounts(const RaiseScale& scale, Amounts amounts) {
    for (const auto& [value, chips] : amounts)
        EXPECT_EQ(scale.chipsAt(value), chips) << "at " << value;
}

} // namespace

TEST(RaiseScale, StepsAreRoundNumbers) {
    // A step halfway between two units takes the lower: 17.5 lies between 10 and 25 and gives 10,
    // while 17.6 gives 25. Zero still gives 1.
    const Amounts units{{0, 1},     {1.5, 1},         {1.6, 2},         {3.5, 2}, {17.5, 10},
                        {17.6, 25}, {25'000, 20'000}, {49'000, 50'000}, {50, 50}, {9e12, 1'000'000'000'000}};
    for (const auto& [step, unit] : units)
        EXPECT_EQ(RaiseScale::roundU(step), unit) << step;
}

TEST(RaiseScale, RisesSlowlyAtFirstAndThenFast) {
    // The first 38.2 of travel adds 3,800 chips; from there to 99 adds 15,600.
    expectAmounts({400, 20'000, 100},
                  {{0, 400}, {0.5, 500}, {10, 1'400}, {38.2, 4'200}, {40, 4'600}, {60, 9'800}, {99, 19'800}});
    expectAmounts({100'000, 5'000'000, 50'000},
                  {{20, 600'000}, {38.2, 1'060'000}, {50, 1'810'000}, {99, 4'960'000}, {100, 5'000'000}});
}

TEST(RaiseScale, NeverPassesTheMaximum) {
    expectAmounts({100'000, 5'000'000, 50'000}, {{99.8, 5'000'000}});
    expectAmounts({700, 700, 100}, {{0, 700}, {50, 700}});
    // When the minimum exceeds the maximum, the maximum wins even at position 0.
    expectAmounts({900, 700, 100}, {{0, 700}, {50, 700}});
}

TEST(RaiseScale, WithoutABlindTheUpperTravelCoversTheWholeRange) {
    // Position 69.1 is halfway from 38.2 to 100, so it adds half of the 1,000 range to 100.
    expectAmounts({100, 1'100, 0}, {{38.2, 100}, {69.1, 600}, {100, 1'100}});
}

} // namespace cardora
