/*
 * Builds the track from a left cap, a tiled middle that fills what two caps leave, and the same
 * cap mirrored.
 */
#include "ui/widgets/TrackImage.h"

#include "platform/display/Image.h"
#include "platform/display/TiledImage.h"

namespace cardora {

namespace {
constexpr auto CAP = "slider-track-left";
}

TrackImage::TrackImage(double width) {
    setTouchable(false);
    const double capWidth = add<Image>(CAP)->width();

    const auto middle = add<TiledImage>("slider-track-middle");
    middle->setX(capWidth);
    middle->setWidth(width - 2 * capWidth);

    const auto right = add<Image>(CAP);
    right->setScaleX(-1);
    // The mirrored cap extends leftwards from its x, so it is set at the track's far end.
    right->setX(width);
}

} // namespace cardora
