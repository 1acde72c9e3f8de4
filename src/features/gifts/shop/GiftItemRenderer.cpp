/*
 * Draws one gift as a tile: background, picture, a line of text and a corner tag. The children are
 * built once in initialize(); after that, a change of data marks the tile invalid and draw() fills
 * them in again. Whether the tile has an owning list decides its look and behaviour: without one
 * it shows only picture and tag, and a tap announces nothing.
 */
#include "features/gifts/shop/GiftItemRenderer.h"

#include "domain/ModelKeys.h"
#include "domain/gifts/GiftVO.h"
#include "features/gifts/shop/GiftPrices.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/SlicedSkin.h"
#include "ui/photos/GiftLoader.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin BACKGROUND{"gift_item_background", {16, 16, 8, 8}};
constexpr SlicedSkin LABEL_BACKGROUND{"gift_item_label_background", {10, 6, 4, 4}};
constexpr QPointF PICTURE_IN_LIST{20, 8};
constexpr QPointF PICTURE_ALONE{20, 16};
constexpr double LINE_INSET = 4;
constexpr double LINE_HEIGHT = 28;
/// The worn tag sits inside the corner; the new and popular tags stick out of it.
constexpr double INSIDE = 2;
constexpr double OUTSIDE = 8;

} // namespace

GiftItemRenderer::GiftItemRenderer() {
    // The worn tag depends on the user's record as well as on the gift, so a change of the worn
    // gift must redraw the tile too.
    model().watchProperty(ModelKeys::USER_DATA, "user_gift", {this, [this] { invalidate(Invalid::Data); }});
}

void GiftItemRenderer::initialize() {
    const QRectF tile({}, layoutScale(SIZE));
    BACKGROUND.addTo(*this, tile);
    _giftContainer = add<Sprite>();
    // The picture, strip, tags and text take no touches, which leaves the tile with its own hit
    // area to receive them.
    _giftContainer->setTouchable(false);
    _giftLabelBackground = LABEL_BACKGROUND.addTo(*this);
    _giftLabelBackground->setTouchable(false);
    _itemTagSelected = add<Image>("gift_item_tag_selected");
    _itemTagHot = add<Image>("gift_item_tag_hot");
    _itemTagNew = add<Image>("gift_item_tag_new");
    for (const auto& tag : {_itemTagSelected, _itemTagHot, _itemTagNew}) {
        tag->setVisible(false);
        tag->setTouchable(false);
    }
    // Unscaled, the worn tag's right edge lies at 120 - 2 = 118, with its top at 2.
    _itemTagSelected->setPosition(tile.right() - layoutScale(INSIDE) - _itemTagSelected->width(),
                                  layoutScale(INSIDE));
    // These tags end at 120 + 8 = 128 and start at -8, so they overhang the tile by 8 units both
    // ways.
    for (const auto& tag : {_itemTagHot, _itemTagNew})
        tag->setPosition(tile.right() + layoutScale(OUTSIDE) - tag->width(), -layoutScale(OUTSIDE));
    _priceOrDesc = add<Label>(QString(), textStyles().giftPriceOrDescNormalFmt);
    _priceOrDesc->setTouchable(false);
    _priceOrDesc->setVerticalAlign(Align::Center);
    // The strip is 112 wide and starts at y = 112 - 28 = 84, before scaling.
    const QRectF line{layoutScale(LINE_INSET), tile.bottom() - layoutScale(LINE_HEIGHT),
                      tile.width() - 2 * layoutScale(LINE_INSET), layoutScale(LINE_HEIGHT)};
    fitTo(*_priceOrDesc, line);
    fitTo(*_giftLabelBackground, line);
    setSize(tile.size());
    setHitArea(tile);
    touched.add({this, &GiftItemRenderer::onTouch});
}

void GiftItemRenderer::draw() {
    if (!isInvalid(Invalid::Data))
        return;
    const bool inList = owner() != nullptr;
    _giftContainer->setPosition(layoutScale(inList ? PICTURE_IN_LIST : PICTURE_ALONE));
    _priceOrDesc->setVisible(inList && data());
    _giftLabelBackground->setVisible(inList && data());
    // A tile without a gift drops its old picture and tags here, so nothing of the previous gift
    // stays visible.
    if (!data()) {
        _giftContainer->removeChildren();
        for (const auto& tag : {_itemTagSelected, _itemTagHot, _itemTagNew})
            tag->setVisible(false);
        return;
    }
    const GiftVO& gift = *data();
    GiftLoader::loadAndSetGift(_giftContainer, gift.id);
    showLine(gift);
}

void GiftItemRenderer::showLine(const GiftVO& gift) {
    if (gift.isOwn) {
        _priceOrDesc->setTruncates(true);
        _priceOrDesc->setText(Localization::getText(gift.fromName()));
        _itemTagHot->setVisible(false);
        _itemTagNew->setVisible(false);
        // An owned gift counts as worn when its id equals the user's "user_gift" field.
        _itemTagSelected->setVisible(userField("user_gift").toString() == gift.id);
        return;
    }
    _itemTagSelected->setVisible(false);
    _itemTagHot->setVisible(gift.itemTag == u"2");
    _itemTagNew->setVisible(gift.itemTag == u"1");
    _priceOrDesc->setText(GiftPrices::formatPriceOf(gift));
}

void GiftItemRenderer::onTouch(const Touch& touch) {
    // The helper is asked first, so it follows each touch even when the tile is empty or stands
    // outside a list.
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK && owner() && data())
        tapped.emit(data());
}

} // namespace cardora
