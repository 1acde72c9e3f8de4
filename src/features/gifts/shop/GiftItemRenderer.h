#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class NineSliceImage;
struct GiftVO;

/// One gift in the shop's grid: its picture, the price of a gift for sale or where an owned gift came from,
/// and its new, popular or worn tag. A detail pop-up holds one more, as its picture, outside any list.
class GiftItemRenderer : public ItemRenderer<Ref<GiftVO>> {
public:
    static constexpr QSizeF SIZE{120, 112};

    GiftItemRenderer();

    /// A completed tap on a tile of the grid.
    Signal<Ref<GiftVO>> tapped;

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(const Touch& touch);
    void showLine(const GiftVO& gift);

    Ref<Sprite> _giftContainer;
    Ref<NineSliceImage> _giftLabelBackground;
    Ref<Image> _itemTagSelected;
    Ref<Image> _itemTagHot;
    Ref<Image> _itemTagNew;
    Ref<Label> _priceOrDesc;
    TouchHelper _touchHelper;
};

} // namespace cardora
