/*
 * Builds the machine's body once, in the constructor, out of stretched and tiled pictures stacked
 * from the top down. Each lower part takes its y from the measured height or position of a part
 * placed before it, so the order of the steps matters.
 */
#include "features/minigames/slot/SlotBackground.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/display/TiledImage.h"

namespace cardora {

namespace {

constexpr double LEFT_WIDTH = 248;
/// The bottom's top, below the left bottom's.
constexpr double BOTTOM_DROP = 66;
/// The parts overlap so that no seam shows.
constexpr double TOP_OVERLAP = 4;
constexpr QPointF REEL_BED{12, 100};
constexpr double REEL_BED_WIDTH = 324;

} // namespace

SlotBackground::SlotBackground() {
    setTouchable(false);
    const double pixel = 1;
    const auto top = add<ThreeSliceImage>("slot-bg-top", 12, 12);
    top->setWidth(layoutScale(SlotBackground::WIDTH));

    const auto middle = add<TiledImage>("slot-bg-middle");
    middle->setSize(layoutScale(SlotBackground::WIDTH), middle->height());
    middle->setY(top->height() - layoutScale(TOP_OVERLAP));

    const auto leftBottom = add<ThreeSliceImage>("slot-bg-left-bottom", 16, 8);
    const auto left = add<Image>("slot-bg-left");
    left->setY(top->height() - layoutScale(TOP_OVERLAP) - pixel);
    leftBottom->setWidth(layoutScale(LEFT_WIDTH));
    leftBottom->setY(left->y() + left->height() - 2 * pixel);

    const auto bottom = add<ThreeSliceImage>("slot-bg-bottom", 2, 4);
    // The two bottom parts share the 384: 248 for the left one and 136 for this one. It starts one
    // pixel further left to cover the seam and is one pixel wider, so its right end stays in
    // place.
    bottom->setWidth(layoutScale(SlotBackground::WIDTH - LEFT_WIDTH) + pixel);
    bottom->setPosition(layoutScale(LEFT_WIDTH) - pixel, leftBottom->y() + layoutScale(BOTTOM_DROP));

    const auto bed = add<ThreeSliceImage>("slot-pokers-bg", 12, 8);
    bed->setWidth(layoutScale(REEL_BED_WIDTH));
    bed->setPosition(layoutScale(REEL_BED));
}

} // namespace cardora
