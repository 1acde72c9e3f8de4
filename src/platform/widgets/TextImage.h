#pragma once

#include "platform/display/Drawable.h"

namespace cardora {

class TextLayout;

/// The picture of a laid-out text, made once for each change and only while it is in view.
class TextImage : public Drawable {
public:
    /// Lines are aligned within `width`.
    void show(Ref<const TextLayout> layout, double width);

    [[nodiscard]] QRectF localBounds() const override;

protected:
    [[nodiscard]] QRectF paintBounds() const override;
    [[nodiscard]] QImage rasterize(QSize pixels) const override;

private:
    Ref<const TextLayout> _layout;
    double _width = 0;
};

} // namespace cardora
