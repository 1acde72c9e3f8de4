#pragma once

#include "platform/display/Sprite.h"
#include "ui/SlicedSkin.h"

namespace cardora {

template <class Item>
class ItemRenderer;
class Label;
class NineSliceImage;
struct ProductVO;

/// The skins of the buttons at the store rows' right ends.
inline constexpr SlicedSkin BUY_BUTTON_SKIN{"store_buy_button_up", {12, 12, 20, 20}};
inline constexpr SlicedSkin USE_BUTTON_SKIN{"store_use_button_up", {12, 12, 20, 20}};
/// The light plate under the rows' small dark texts: the rate and the count.
inline constexpr SlicedSkin NOTE_PLATE_SKIN{"store_rate_plate", 14, 2};

/// The price at a store row's right end: on a button with a shadowed text where the row sells, alone in a
/// plain style where the product is paid through a form of its channel instead. It takes no touches.
class BuyButton : public Sprite {
public:
    BuyButton();

    void show(const QString& price, bool isOffered);

    /// The button is that wide and as high as the row. A price too wide for it shrinks as the widest price of
    /// its list would, so that the prices of one list are written at one size.
    void setSize(QSizeF size, double widestPrice);

    /// How wide the widest price of the row's list is written, or the row's own price while it stands in no
    /// list.
    [[nodiscard]] static double widestPrice(const ItemRenderer<Ref<ProductVO>>& row);

    /// As wide as that price needs, and at least `least`, so that the buttons of one list are one width
    /// whatever each price.
    [[nodiscard]] static double widthFor(double widestPrice, double least);

    /// Whether the row sells this product by a tap: a card channel's rows and two gateway channels' are paid
    /// through their forms.
    [[nodiscard]] static bool offersPurchase(const ProductVO& product);

private:
    static void styleThePrice(Label& price, bool isOffered);
    void layOut();

    QSizeF _size;
    double _widestPrice = 0;
    Ref<NineSliceImage> _button;
    Ref<Label> _price;
    Ref<Label> _shadow;
};

} // namespace cardora
