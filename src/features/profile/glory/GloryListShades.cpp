/*
 * Lays one shade image along the bottom edge of a list and the same image, flipped, along its top
 * edge.
 */
#include "features/profile/glory/GloryListShades.h"

#include "platform/display/Image.h"

namespace cardora {

void GloryListShades::addTo(Sprite& page, const QRectF& list) {
    _topOverLay = page.add<Image>("common_list_over_lay");
    _bottomOverLay = page.add<Image>("common_list_over_lay");
    for (const auto& shade : {_topOverLay, _bottomOverLay}) {
        shade->setTouchable(false);
        shade->setWidth(list.width());
    }
    // Flipped, the image draws upwards from its position, so it is placed its own height below the
    // list's top.
    _topOverLay->setScaleY(-_topOverLay->scaleY());
    _topOverLay->setPosition(list.left(), list.top() + _topOverLay->height());
    _bottomOverLay->setPosition(list.left(), list.bottom() - _bottomOverLay->height());
}

} // namespace cardora
