/*
 * Hands the widget classes two factories, one for the pop-up overlay and one for scroll bars.
 * Installing creates no widget; the sizes are scaled when a factory runs, not when it is
 * registered.
 */
#include "util/ZoruraZezedTheme.h"

#include "framework/Layout.h"
#include "platform/display/Quad.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/PopUpManager.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/Scroller.h"

namespace cardora::ZoruraZezedTheme {

namespace {

constexpr QSizeF OVERLAY_SIZE{100, 100};
constexpr Color OVERLAY_COLOR = 0x1A1A1A;
constexpr double OVERLAY_ALPHA = 0.85;

// The two regions go to the image unscaled, while the thumb's length and the padding pass through
// layoutScale.
constexpr double SCROLL_BAR_THUMB_REGION1 = 4;
constexpr double SCROLL_BAR_THUMB_REGION2 = 16;
constexpr double SHORTEST_THUMB = 8;
constexpr double SCROLL_BAR_PADDING = 4;

Ref<DisplayObject> createOverlay() {
    auto overlay = make<Quad>(OVERLAY_SIZE, OVERLAY_COLOR);
    overlay->setAlpha(OVERLAY_ALPHA);
    return overlay;
}

Ref<ScrollBar> createScrollBar(Direction direction) {
    const bool lies = direction == Direction::Horizontal;
    const auto thumb = make<ThreeSliceImage>(lies ? "horizontal-scroll-bar" : "vertical-scroll-bar",
                                             SCROLL_BAR_THUMB_REGION1, SCROLL_BAR_THUMB_REGION2,
                                             lies ? Qt::Horizontal : Qt::Vertical);
    // Only the length along the bar is set here; the thickness stays as the image gives it.
    if (lies)
        thumb->setWidth(layoutScale(SHORTEST_THUMB));
    else
        thumb->setHeight(layoutScale(SHORTEST_THUMB));
    // Each bar keeps off the two ends of its lane and the edge that it runs along.
    const double pad = layoutScale(SCROLL_BAR_PADDING);
    // The one side without padding is the side opposite the edge that the bar runs along, so it
    // differs between the two directions.
    return make<ScrollBar>(direction, thumb, lies ? Padding(pad, 0, pad, pad) : Padding(0, pad, pad, pad));
}

} // namespace

void install() {
    popUpManager().setOverlayFactory(createOverlay);
    Scroller::setScrollBarFactory(createScrollBar);
}

} // namespace cardora::ZoruraZezedTheme
