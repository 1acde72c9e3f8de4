#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;
struct ProductVO;

/// A badge for a bonus or a price cut, which shows only while there is one. It takes no touches.
class DiscountLabel : public Sprite {
public:
    enum Type { TYPE_SMALL = 1, TYPE_BIG };

    /// In per cent: without a product the player's general discount; with one, that product's own entry,
    /// else the entry for its kind.
    [[nodiscard]] static int getItemDiscount(const ProductVO* value = nullptr);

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
