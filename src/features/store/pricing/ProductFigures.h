#pragma once

#include <QString>

#include <map>

namespace cardora {

struct ProductVO;

/// What a row of chips or currency says of its product: the discount that applies, the amount the player
/// gets with it and without it, and how much one unit of money buys.
struct ProductFigures {
    /// In whole per cent: above 0 an extra amount, below 0 a price cut, 0 for none.
    int discount = 0;
    QString amount;
    /// Empty without a discount.
    QString baseAmount;
    /// Empty when the price holds no usable number.
    QString rate;

    /// The offer's discount by product id, while it runs.
    using OfferDiscounts = std::map<QString, int>;

    /// `itemDiscount` is the product's own entry of the player's discounts.
    [[nodiscard]] static ProductFigures of(const ProductVO& product, int itemDiscount,
                                           const OfferDiscounts& offer, const QString& locale);

    /// The discount alone, by the same rules.
    [[nodiscard]] static int discountOf(const ProductVO& product, int itemDiscount,
                                        const OfferDiscounts& offer);

    /// The discount that a row of the product shows now, from the player's item discounts and the running
    /// offer: what every other word of the purchase about its amount says too.
    [[nodiscard]] static int shownDiscountOf(const ProductVO& product);

    /// The rate text for a price text, an amount and a discount.
    [[nodiscard]] static QString rateOf(const ProductVO& product, int discount, const QString& locale);
};

} // namespace cardora
