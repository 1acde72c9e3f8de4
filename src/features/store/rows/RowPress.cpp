/*
 * Turns a TouchHelper's verdicts into the pressed look of a row and reports a click to the caller.
 * press() and release() work as a pair around the stored resting position, and repeated calls of
 * either do nothing.
 */
#include "features/store/rows/RowPress.h"

#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Sprite.h"
#include "ui/Skins.h"
#include "util/TouchHelper.h"

namespace cardora {

namespace {

constexpr double SINK = 4;

} // namespace

RowPress::RowPress(Sprite& row, Ref<Sprite> content) : _content(std::move(content)) {
    _plate = Skins::itemBgDownTexture.addTo(row);
    _plate->setTouchable(false);
    _plate->setVisible(false);
}

void RowPress::setSize(QSizeF size) {
    _plate->setSize(size);
}

bool RowPress::isTap(const Touch& touch, TouchHelper& helper, const DisplayObject& area) {
    switch (helper.check(touch, area)) {
    case TouchHelper::TOUCH_BEGIN: press(); return false;
    case TouchHelper::TOUCH_END: release(); return false;
    case TouchHelper::CLICK: release(); return true;
    default: return false;
    }
}

void RowPress::press() {
    // A second press would take the sunk position for the resting one, and the content would end
    // up lower each time.
    if (std::exchange(_isPressed, true))
        return;
    _restY = _content->y();
    _content->setY(_restY + layoutScale(SINK));
    // Added again because the row may have gained children since the constructor placed the plate.
    _plate->parent()->addChild(_plate);
    _plate->setVisible(true);
}

void RowPress::release() {
    if (!std::exchange(_isPressed, false))
        return;
    _content->setY(_restY);
    _plate->setVisible(false);
}

} // namespace cardora
