#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;

/// A badge for a bonus or a price cut, which shows only while there is one. It takes no touches.
class DiscountLabel : public Sprite {
public:
    enum Type { TYPE_SMALL = 1, TYPE_BIG };

    /// The player's general discount, in per cent.
    // TODO(store): with a product, its own entry of `itemDiscount`, else `chipDiscount` or `mirrunDiscount`.
    [[nodiscard]] static int getItemDiscount();

    explicit DiscountLabel(Type type, bool autoChange = true);

    /// In per cent: a bonus above 0, a price cut below.
    [[nodiscard]] int discount() const { return _discount; }
    void setDiscount(int percent);
    /// Whether the badge follows the player's general discount.
    void setAutoChange(bool autoChange);

private:
    void followUser() { setDiscount(getItemDiscount()); }

    int _discount = 0;
    Ref<Image> _background;
    /// Only the big badge has it.
    Ref<Image> _off;
    Ref<Label> _number;
};

} // namespace cardora
