#pragma once

#include "platform/widgets/Control.h"

#include <optional>

namespace cardora {

class Image;
class Label;

/// The corner badge of a store product or payment channel: a signed percentage written across one of three
/// pictures, the larger the discount the richer the picture. It shows only while the value is not 0, and
/// lets every touch through to what lies beneath.
class StorePageDiscountIcon : public Control {
public:
    StorePageDiscountIcon();

    [[nodiscard]] int discount() const { return _discount; }
    void setDiscount(int percent);

protected:
    void initialize() override;
    void draw() override;
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    int _discount = 0;
    /// The value of the last redraw, so that only a change writes again.
    std::optional<int> _drawn;
    Ref<Image> _picture;
    Ref<Label> _percent;
};

} // namespace cardora
