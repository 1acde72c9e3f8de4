/*
 * Makes images from a skin constant, a new one for each call, since a display object can have only
 * one parent. The other ways in all go through the plain image().
 */
#include "ui/SlicedSkin.h"

#include "platform/display/Sprite.h"
#include "platform/display/ThreeSliceImage.h"

namespace cardora {

Ref<NineSliceImage> SlicedSkin::image() const {
    // The three-slice constructor stores a centre of height 0, which is what tells the two kinds
    // apart here.
    if (_center.height() == 0)
        return make<ThreeSliceImage>(QString(_picture), _center.x(), _center.width());
    return make<NineSliceImage>(QString(_picture), _center);
}

Ref<NineSliceImage> SlicedSkin::image(const QRectF& area) const {
    auto sliced = image();
    fitTo(*sliced, area);
    return sliced;
}

Ref<NineSliceImage> SlicedSkin::addTo(Sprite& parent, const QRectF& area) const {
    // An area without width and height, such as the default, leaves the image at its natural size
    // and its own position; any offset in it is ignored.
    auto sliced = area.isNull() ? image() : image(area);
    parent.addChild(sliced);
    return sliced;
}

SlicedSkin::operator Skin() const {
    return image();
}

void fitTo(DisplayObject& object, const QRectF& area) {
    object.setPosition(area.topLeft());
    object.setSize(area.size());
}

} // namespace cardora
