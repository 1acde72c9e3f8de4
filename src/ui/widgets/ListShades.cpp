/*
 * Makes, places and shows a pair of shadows. Index 0 is the top one when they are made and placed,
 * and the caller keeps the array, since nothing is stored here.
 */
#include "ui/widgets/ListShades.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace cardora {

std::array<Ref<DisplayObject>, 2> addListShades(Sprite& parent, const QRectF& list, const char* picture) {
    std::array<Ref<DisplayObject>, 2> shades;
    for (std::size_t index = 0; index < shades.size(); ++index) {
        const bool isTop = index == 0;
        const auto shade = parent.add<Image>(picture);
        shade->setTouchable(false);
        if (isTop)
            shade->setScaleY(-shade->scaleY());
        shade->setVisible(false);
        shades[index] = shade;
    }
    placeListShades(shades, list);
    return shades;
}

void placeListShades(const std::array<Ref<DisplayObject>, 2>& shades, const QRectF& list) {
    const auto& [top, bottom] = shades;
    top->setWidth(list.width());
    bottom->setWidth(list.width());
    // The flipped shade extends upwards from its y, so it is set one height lower: a list top of
    // 100 and a height of 20 give y 120, and the shade covers 100 to 120.
    top->setPosition(list.left(), list.top() + top->height());
    bottom->setPosition(list.left(), list.bottom() - bottom->height());
}

void showListShades(const std::array<Ref<DisplayObject>, 2>& shades, bool visible) {
    for (const auto& shade : shades)
        shade->setVisible(visible);
}

} // namespace cardora
