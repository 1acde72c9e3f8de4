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
        shade->setWidth(list.width());
        if (isTop)
            shade->setScaleY(-shade->scaleY());
        shade->setPosition(list.left(),
                           isTop ? list.top() + shade->height() : list.bottom() - shade->height());
        shade->setVisible(false);
        shades[index] = shade;
    }
    return shades;
}

void showListShades(const std::array<Ref<DisplayObject>, 2>& shades, bool visible) {
    for (const auto& shade : shades)
        shade->setVisible(visible);
}

} // namespace cardora
