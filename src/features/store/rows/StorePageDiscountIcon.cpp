/*
 * Draws a signed percentage aslant over a picture chosen by its size. setDiscount() just stores a
 * changed value and invalidates; draw() decides on visibility first and then rewrites picture and
 * text if the value differs from the last one drawn.
 */
#include "features/store/rows/StorePageDiscountIcon.h"

#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <numbers>

namespace cardora {

namespace {

/// The percentage stands this far up and to the left of the badge's centre, across the corner.
constexpr double TEXT_SHIFT = 11;
constexpr double TEXT_TURN = -std::numbers::pi / 4;
constexpr int SECOND_PICTURE_FROM = 30;
constexpr int THIRD_PICTURE_FROM = 60;

const char* pictureOf(int percent) {
    const int size = std::abs(percent);
    // The sign plays no part, and each bound belongs to the richer picture: 29 takes the first, 30
    // and -45 the second, 60 the third.
    if (size >= THIRD_PICTURE_FROM)
        return "store_page_discount_icon_three";
    if (size >= SECOND_PICTURE_FROM)
        return "store_page_discount_icon_two";
    return "store_page_discount_icon_one";
}

QString textOf(int percent) {
    // The sign comes from the prefix and the digits from the absolute value, so 25 gives +25% and
    // -25 gives -25%. Zero does not get here, as draw() returns before it.
    return (percent > 0 ? "+" : "-") + QString::number(std::abs(qint64{percent})) + '%';
}

} // namespace

StorePageDiscountIcon::StorePageDiscountIcon() {
    setTouchable(false);
    setVisible(false);
}

void StorePageDiscountIcon::setDiscount(int percent) {
    if (percent == _discount)
        return;
    _discount = percent;
    invalidate(Invalid::Data);
}

void StorePageDiscountIcon::initialize() {
    _picture = add<Image>("store_page_discount_icon_one");
    setSize(_picture->size());
    _percent = add<Label>(QString(), textStyles().newStoreDiscountLabelFmt);
    _percent->setTouchable(false);
}

void StorePageDiscountIcon::draw() {
    setVisible(_discount != 0);
    if (_drawn == _discount)
        return;
    _drawn = _discount;
    if (_discount == 0)
        return;
    const QSizeF size = _picture->size();
    // The first picture's size holds for all three.
    _picture->setTexture(assets().getTexture(pictureOf(_discount)));
    _picture->setSize(size);
    _percent->setText(textOf(_discount));
    // Measured upright: a turned label's bounds are those of its diagonal.
    _percent->setRotation(0);
    const QSizeF text = settledSize(*_percent);
    // With the pivot in the text's middle, the turn leaves that middle in place and the position
    // below sets it directly.
    _percent->setPivot({text.width() / 2, text.height() / 2});
    _percent->setRotation(TEXT_TURN);
    _percent->setPosition(size.width() / 2 - layoutScale(TEXT_SHIFT),
                          size.height() / 2 - layoutScale(TEXT_SHIFT));
}

DisplayObject* StorePageDiscountIcon::hitTestContent(QPointF) {
    return nullptr;
}

} // namespace cardora
