/*
 * Shows one prop picture, shrunk to three quarters and centred in a square touch cell. Touches go
 * through the touch helper, and one it reports as a click is passed on as the prop's id.
 */
#include "features/dealer/DealerHddjButton.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr double PICTURE_SCALE = 0.75;

} // namespace

DealerHddjButton::DealerHddjButton(int hddjId) : _hddjId(hddjId) {
    const QRectF cell = layoutScale(QRectF(0, 0, SIDE, SIDE));
    setSize(cell.size());
    setHitArea(cell);
    const auto picture = add<Image>(QString("hddj-%1").arg(hddjId));
    picture->setScale(PICTURE_SCALE);
    picture->centerAt(cell.center());
    touched.add({this, &DealerHddjButton::onTouch});
}

void DealerHddjButton::onTouch(const Touch& touch) {
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK)
        triggered.emit(_hddjId);
}

} // namespace cardora
