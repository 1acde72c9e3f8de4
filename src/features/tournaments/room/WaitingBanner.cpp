/*
 * Shows one line of text centred on a plate. Setting a value only stores it and marks the data
 * invalid; draw then asks the subclass for the wording and sizes the plate and the banner to it.
 */
#include "features/tournaments/room/WaitingBanner.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double BANNER_HEIGHT = 46;
constexpr double TEXT_ROOM = 100;
/// Dark red on the light gold plate.
constexpr QRgb TEXT_COLOR = 0x8A1F11;

} // namespace

WaitingBanner::WaitingBanner() {
    _background = add<Image>("knockout-tip-background");
    _label = add<Label>(QString(),
                        textStyles().smallLightTextFormat.aligned(TextAlign::Center).withColor(TEXT_COLOR));
    setTouchable(false);
}

void WaitingBanner::setData(int value) {
    _data = value;
    invalidate(Invalid::Data);
}

void WaitingBanner::draw() {
    // The text goes in first, as the width test and the centring below measure the label.
    _label->setText(text());
    const double height = layoutScale(BANNER_HEIGHT);
    // It widens for a long text and never narrows again.
    if (_background->width() < _label->width())
        _background->setSize(_label->width() + layoutScale(TEXT_ROOM), height);
    _label->setPosition((_background->width() - _label->width()) / 2, (height - _label->height()) / 2);
    setMeasuredSize({_background->width(), height});
}

} // namespace cardora
