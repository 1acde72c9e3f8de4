#pragma once

#include "platform/widgets/Skin.h"

namespace cardora {

class NineSliceImage;
class Sprite;

/// Names a picture and the part of it that stretches. Each use makes a new image, so one constant serves any
/// number of widgets: `add<Button>(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures)`.
class SlicedSkin {
public:
    /// A nine-slice, by its centre in design pixels.
    constexpr SlicedSkin(const char* picture, const QRectF& center) : _picture(picture), _center(center) {}

    /// A three-slice, by the widths of its left cap and its middle.
    constexpr SlicedSkin(const char* picture, double cap, double middle)
        : _picture(picture), _center(cap, 0, middle, 0) {}

    [[nodiscard]] Ref<NineSliceImage> image() const;

    /// An image that fills an area given in screen pixels.
    [[nodiscard]] Ref<NineSliceImage> image(const QRectF& area) const;

    /// Adds such an image on top of a container's children.
    Ref<NineSliceImage> addTo(Sprite& parent, const QRectF& area = {}) const;

    operator Skin() const;

private:
    const char* _picture;
    QRectF _center;
};

/// Moves and resizes an object, whose pivot is its corner, to fill the area.
void fitTo(DisplayObject& object, const QRectF& area);

} // namespace cardora
