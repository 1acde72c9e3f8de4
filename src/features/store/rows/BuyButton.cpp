/*
 * Draws a row's price twice, as text and as a shadow below it, and shrinks both by one scale when
 * the price is too wide for the button. A row asks offersPurchase whether the product sells by a
 * tap and passes the answer to show, then passes setSize the width that widestPrice measured over
 * the list. Either call ends in layOut, which works from the values kept from both.
 */
#include "features/store/rows/BuyButton.h"

#include "domain/store/LocalPayChannel.h"
#include "domain/store/ProductVO.h"
#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/List.h"
#include "util/TextFormatManager.h"

#include <algorithm>
#include <array>

namespace cardora {

namespace {

constexpr double SHADOW_DROP = 2;
constexpr double TEXT_INSET = 6;
constexpr char CARD_GROUP[] = "1";
constexpr std::array FORM_CHANNELS{"sevelin", "smartfren"};

} // namespace

BuyButton::BuyButton() {
    setTouchable(false);
    _button = BUY_BUTTON_SKIN.addTo(*this);
    _shadow = add<Label>();
    _price = add<Label>();
    textStyles().tryUseTextField(*_shadow, textStyles().newStoreChipsPriceBackFmt);
}

// A product without a channel sells by a tap. One in the card group does so only when flagged as
// special or SMS local pay, whatever its stab; the form channels are checked just for the other
// groups.
bool BuyButton::offersPurchase(const ProductVO& product) {
    const LocalPayChannel* channel = product.localPayData.get();
    if (!channel)
        return true;
    if (channel->payType() == CARD_GROUP)
        return product.isSpecialLocalPay || product.isSmslocalPay;
    return std::ranges::none_of(FORM_CHANNELS, [&](const char* stab) { return channel->stab() == stab; });
}

void BuyButton::styleThePrice(Label& price, bool isOffered) {
    textStyles().tryUseTextField(price, isOffered ? textStyles().newStoreChipsPriceFmt
                                                  : textStyles().smallLightTextFormat);
}

void BuyButton::show(const QString& price, bool isOffered) {
    _button->setVisible(isOffered);
    _shadow->setVisible(isOffered);
    styleThePrice(*_price, isOffered);
    _price->setText(price);
    _shadow->setText(price);
    layOut();
}

void BuyButton::setSize(QSizeF size, double widestPrice) {
    _size = size;
    _widestPrice = widestPrice;
    layOut();
}

double BuyButton::widestPrice(const ItemRenderer<Ref<ProductVO>>& row) {
    const auto* list = dynamic_cast<const List<Ref<ProductVO>>*>(row.owner());
    const std::vector<Ref<ProductVO>> own{row.data()};
    const auto price = make<Label>();
    double widest = 0;
    for (const auto& product : list ? list->items() : own) {
        if (!product)
            continue;
        // Each price is measured in the style that show would give it, as the two styles can
        // differ in width.
        styleThePrice(*price, offersPurchase(*product));
        price->setText(product->formattedPrice());
        widest = std::max(widest, price->textWidth());
    }
    return widest;
}

double BuyButton::widthFor(double widestPrice, double least) {
    return std::max(least, widestPrice + 2 * layoutScale(TEXT_INSET));
}

void BuyButton::layOut() {
    _button->setSize(_size);
    const QRectF face =
        QRectF(QPointF(), _size).adjusted(layoutScale(TEXT_INSET), 0, -layoutScale(TEXT_INSET), 0);
    // The row's own price counts too, so it fits even when it is wider than the width passed in.
    // With a face of 108 and a widest price of 135, the scale is 0.8.
    const double widest = std::max(_widestPrice, _price->textWidth());
    const double scale = widest > face.width() ? face.width() / widest : 1;
    for (const auto& [label, area] :
         {std::pair{_price, face}, std::pair{_shadow, face.translated(0, layoutScale(SHADOW_DROP))}}) {
        label->setScale(scale);
        placeIn(*label, area);
    }
}

} // namespace cardora
