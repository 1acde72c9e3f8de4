#pragma once

#include "features/store/pricing/ProductFigures.h"
#include "features/store/rows/RowPress.h"
#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class BuyButton;
class StorePageDiscountIcon;
class Image;
class Label;
class NineSliceImage;
class Quad;
class ThreeSliceImage;
class Value;
struct CashOffer;
struct ProductVO;

/// A row of the chips or currency tab: the product's picture, the amount with every discount that applies
/// and the amount without it, what one unit of money buys, its marks, the offer's countdown and the price.
/// A tap buys, unless the product's channel is paid through a form.
class NewStoreChipsAndMirrunListItemRenderer : public ItemRenderer<Ref<ProductVO>> {
public:
    NewStoreChipsAndMirrunListItemRenderer();

protected:
    void initialize() override;
    void draw() override;

private:
    void userCashTimeHandler(const Ref<CashOffer>& offer);
    void onItemDiscount();
    void onTouch(const Touch& touch);

    void showPicture(const ProductVO& product);
    void showAmounts(const ProductFigures& figures);
    void showMarks(const ProductVO& product);
    [[nodiscard]] bool showsStrip(const ProductVO& product) const;
    void layOut(bool withStrip);

    bool _isShowCashDiscount = false;
    int _remainTime = 0;
    ProductFigures::OfferDiscounts _cashDiscountData;

    Ref<Sprite> _content;
    Ref<NineSliceImage> _background;
    Ref<Image> _picture;
    Ref<Label> _amount;
    Ref<Label> _baseAmount;
    Ref<Quad> _strike;
    Ref<Image> _hot;
    Ref<Image> _new;
    Ref<NineSliceImage> _ratePlate;
    Ref<Label> _rate;
    Ref<BuyButton> _buy;
    Ref<StorePageDiscountIcon> _badge;
    Ref<Sprite> _strip;
    Ref<Label> _time;
    std::optional<RowPress> _press;
    TouchHelper _touchHelper;
};

} // namespace cardora
