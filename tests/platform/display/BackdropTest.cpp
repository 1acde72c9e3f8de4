#include "platform/display/paint/Backdrop.h"

#include <gtest/gtest.h>

namespace cardora {
namespace {

constexpr int SIDE = Backdrop::SQUARE;

// A panel over the shade hides what lies beneath it: the squares that it hides go, whatever the rectangles
// that make up its region, and those it only touches stay.
TEST(Backdrop, LetsGoOfTheSquaresThatARegionHidesWholly) {
    Backdrop backdrop;
    backdrop.reset({4 * SIDE, 3 * SIDE - 10});
    EXPECT_EQ(backdrop.keep(QRect(0, 0, 4 * SIDE, 3 * SIDE)), QRegion(0, 0, 4 * SIDE, 3 * SIDE - 10));
    const qsizetype whole = backdrop.bytes();

    // Two halves of the second square, and more than the last row, which the screen cuts short.
    QRegion hiding(SIDE, 0, SIDE / 2, SIDE);
    hiding += QRect(SIDE + SIDE / 2, 0, SIDE / 2 + 5, SIDE);
    hiding += QRect(0, 2 * SIDE, SIDE, SIDE);
    // Most of the fourth square of the first row, but not all.
    hiding += QRect(3 * SIDE, 0, SIDE, SIDE - 1);
    backdrop.drop(hiding);

    EXPECT_EQ(backdrop.kept(), QRegion(0, 0, 4 * SIDE, 3 * SIDE - 10) - QRect(SIDE, 0, SIDE, SIDE) -
                                   QRect(0, 2 * SIDE, SIDE, SIDE - 10));
    EXPECT_EQ(backdrop.bytes(), whole - qsizetype(SIDE * SIDE + SIDE * (SIDE - 10)) * 4);
    EXPECT_TRUE(backdrop.keep(QRect(SIDE + 1, 1, 2, 2)) == QRegion(SIDE, 0, SIDE, SIDE))
        << "a square let go is kept anew";
}

} // namespace
} // namespace cardora
