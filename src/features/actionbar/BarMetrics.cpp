/*
 * Works out the bar's measures afresh at each call, from the stage's width and the scaled layout
 * lengths.
 */
#include "features/actionbar/BarMetrics.h"

#include "framework/Layout.h"

namespace cardora::BarMetrics {

namespace {

constexpr double SIDE_COLUMN_SHARE = 0.3;
constexpr double SCREEN_MARGIN = 8;
constexpr double GAP = 4;
constexpr double HEIGHT = 76;
constexpr int SLOT_COUNT = 3;

} // namespace

double sideColumnWidth() {
    return stageWidth() * SIDE_COLUMN_SHARE;
}

double barLeft() {
    return sideColumnWidth() + layoutScale(SCREEN_MARGIN + GAP);
}

double barWidth() {
    return layoutRight(layoutScale(SCREEN_MARGIN)) - barLeft();
}

double barHeight() {
    return layoutScale(HEIGHT);
}

int buttonGap() {
    return int(layoutScale(GAP));
}

int buttonWidth() {
    // Two gaps lie between three slots: a bar 620 wide with gaps of 4 gives buttons of 204, at 0,
    // 208 and 416.
    return int((barWidth() - (SLOT_COUNT - 1) * buttonGap()) / SLOT_COUNT);
}

double slotX(int slot) {
    return slot * (buttonWidth() + buttonGap());
}

} // namespace cardora::BarMetrics
