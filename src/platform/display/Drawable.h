#pragma once

#include "platform/display/DisplayObject.h"

#include <QImage>

namespace cardora {

/// A leaf that paints itself into a picture of its size on the screen, which is then copied 1:1 each frame.
/// While its scale is changing a picture of the unscaled size is stretched instead.
class Drawable : public DisplayObject {
public:
    void render(Canvas& canvas) override;
    void releasePictures() override;

protected:
    /// The local rectangle that the picture covers, when that is not `localBounds`.
    [[nodiscard]] virtual QRectF paintBounds() const { return localBounds(); }

    /// The content of `paintBounds` in a picture of exactly that many pixels.
    [[nodiscard]] virtual QImage rasterize(QSize pixels) const = 0;

    /// To be called when the content changes.
    void invalidateRaster();

    /// The size of the picture to draw in this frame: its size on the screen once that has come to rest,
    /// and while it changes the unscaled size, stretched, and one more frame is asked for.
    struct RasterSize {
        QSize pixels;
        /// The size on the screen; a picture of this size may be stretched too.
        QSize wanted;
    };
    /// `isHeld` tells whether a picture from a frame before is held.
    [[nodiscard]] RasterSize rasterSizeFor(const Canvas& canvas, const QRectF& target, bool isHeld);

    void leaveStage() override;

private:
    QImage _raster;
    /// The size on the screen in the frame before.
    QSizeF _lastSize;
};

} // namespace cardora
