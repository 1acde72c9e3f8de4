/*
 * Lays out a check box around the size of its up skin, whatever state is showing, so that tick and
 * label keep their places.
 */
#include "platform/widgets/Check.h"

#include "platform/widgets/Label.h"

namespace cardora {

void Check::arrange(const Skin& skin, const Skin& icon) {
    const QRectF box({}, this->skin().naturalSize());
    if (skin)
        placeIn(*skin, box);
    if (icon)
        placeAt(*icon, iconOffset());
    placeIn(labelView(), box.translated(labelOffset()), Align::Start);
    // Only width grows with the label: a box 20 wide with a label ending at 90 measures 90.
    const double right = label().isEmpty() ? 0 : labelView().bounds().right();
    setMeasuredSize({std::max(box.width(), right), box.height()});
}

} // namespace cardora
