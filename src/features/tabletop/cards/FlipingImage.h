#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// A picture that seems to turn about its upright axis: it narrows, and its receding edge shortens.
class FlipingImage : public Image {
public:
    FlipingImage(Ref<Texture> texture, QSizeF size);

    /// From -1 (flat, about to turn away) over 0 (edge-on) to 1 (flat, having turned in).
    void setLocation(double location);

    [[nodiscard]] static Corners cornersAt(double location, QSizeF size);

private:
    QSizeF _flatSize;
};

} // namespace cardora
