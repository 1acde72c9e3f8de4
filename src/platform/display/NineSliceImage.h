#pragma once

#include "platform/display/ResizableImage.h"

#include <array>

namespace cardora {

/// A picture whose corners keep their size while its edges and centre stretch.
class NineSliceImage : public ResizableImage {
public:
    /// `center` is the part that stretches, in design pixels of the picture.
    NineSliceImage(Ref<Texture> texture, const QRectF& center);
    NineSliceImage(const QString& pictureName, const QRectF& center);

    void render(Canvas& canvas) override;

protected:
    [[nodiscard]] QImage rasterize(QSize pixels) const override;

private:
    /// A part of the picture, and the pixels that it fills.
    struct Slice {
        QRect from;
        QRect to;
    };
    using Slices = std::array<Slice, 9>;

    /// The parts of `source` for a raster of that many pixels, row by row.
    [[nodiscard]] Slices slicesFor(const QImage& source, QSize pixels) const;
    /// Draws the parts one by one; false when one of them stretches too far for the painter's quick way.
    bool drawSlices(Canvas& canvas);

    QRectF _center;
    /// The size in the frame before.
    QSizeF _shownSize;
    /// The parts of the texture, while the size changes.
    std::array<QImage, 9> _slices;
    qint64 _slicedSource = 0;
};

} // namespace cardora
