/*
 * Lays a text over a ribbon centred on the origin, and reveals both through a clip that grows each
 * time the tip enters the stage.
 */
#include "features/tabletop/animation/BiggestCardTypeTip.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"
#include "util/text/TextStyleSource.h"

namespace cardora {

namespace {
constexpr double TEXT_SIZE = 28;
constexpr QRgb TEXT_COLOR = 0x570A0A;
constexpr QPointF TEXT_CENTER{0, -2};
constexpr auto UNFOLDING = 200ms;
} // namespace

BiggestCardTypeTip::BiggestCardTypeTip()
    : _background(add<Image>("knockout-tip-background")), _label(add<Label>()) {
    setTouchable(false);
    _background->centerAt({0, 0});
    textStyles().tryUseBitmapFont(*_label, TextFormat::bitmap(SUB_MENU_TITLE_FMT, layoutScale(TEXT_SIZE),
                                                              TEXT_COLOR, TextAlign::Center));
    addedToStage.add({this, &BiggestCardTypeTip::unfold});
}

void BiggestCardTypeTip::setCardType(const QString& text) {
    _label->setText(text);
    // The label's size changes with its text, so it is centred anew each time.
    _label->centerAt(layoutScale(TEXT_CENTER));
}

void BiggestCardTypeTip::unfold() {
    const QRectF open = _background->bounds();
    // The ribbon's middle lies at y 0, so the clip starts there without height. For a ribbon 60
    // high it grows to reach from -30 to 30.
    setClipRect(QRectF(open.left(), 0, open.width(), 0));
    tween(this, UNFOLDING).clipRect(open);
}

} // namespace cardora
