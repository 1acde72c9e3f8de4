#pragma once

#include "features/store/rows/RowPress.h"
#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

#include <optional>

namespace cardora {

class BuyButton;
class Image;
class Label;
class NineSliceImage;
class Quad;
struct ProductVO;

/// A row of the props or VIP tab: a header with an arrow, the picture, the name and the price, and beneath
/// it the description while the row is open. One row of a list is open at a time: the list's selection. The
/// arrow's side of the header opens and closes the row, the rest of it buys.
class NewStorePropsAndVipListItemRenderer : public ItemRenderer<Ref<ProductVO>> {
protected:
    void initialize() override;
    void draw() override;

private:
    void showProduct(const ProductVO& product);
    [[nodiscard]] double rowWidth() const;
    void measure();
    void layOutHeader();
    void setRowHeight(double height);
    void animateSelection();
    void onToggleTouch(const Touch& touch);
    void onBuyTouch(const Touch& touch);
    void onToggleTap(bool isTap);

    double _collapsedHeight = 0;
    double _expandedHeight = 0;
    double _rowHeight = 0;
    double _widestPrice = 0;
    double _measuredWidth = -1;
    bool _shownSelected = false;

    Ref<NineSliceImage> _background;
    Ref<Sprite> _header;
    Ref<Image> _arrow;
    Ref<Image> _picture;
    Ref<Label> _name;
    Ref<BuyButton> _buy;
    Ref<Label> _description;
    Ref<Quad> _toggleArea;
    Ref<Quad> _buyArea;
    std::optional<RowPress> _press;
    TouchHelper _toggleTouch;
    TouchHelper _buyTouch;
};

} // namespace cardora
