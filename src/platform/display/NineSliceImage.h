#pragma once

#include "platform/display/ResizableImage.h"

#include <array>
#include <vector>

namespace cardora {

/// A picture whose corners keep their size while its edges and centre stretch.
/// A large one whose stretched middle has rows of one opaque colour each, as a pop-up's panel, plain or with
/// a gradient from top to bottom, keeps only its edges as pictures and fills its middle band by band: the
/// whole of it would take nearly as much memory as the screen.
class NineSliceImage : public ResizableImage {
public:
    /// `center` is the part that stretches, in design pixels of the picture.
    NineSliceImage(Ref<Texture> texture, const QRectF& center);
    NineSliceImage(const QString& pictureName, const QRectF& center);

    void render(Canvas& canvas) override;
    void releasePictures() override;

protected:
    [[nodiscard]] QImage rasterize(QSize pixels) const override;
    void leaveStage() override;

private:
    /// A part of the picture, and the pixels that it fills.
    struct Slice {
        QRect from;
        QRect to;
    };
    using Slices = std::array<Slice, 9>;
    static constexpr std::size_t MIDDLE = 4;

    /// Rows of the middle of one colour.
    struct Band {
        QRect area;
        Color color;
    };

    /// The four edges of a raster of `pixels` around its middle, which is filled band by band.
    struct Frame {
        QSize pixels;
        const Texture* texture = nullptr;
        Color tint = WHITE;
        QSizeF size;
        /// None when the middle's rows are not each of one colour, or it is too small to leave out.
        std::vector<Band> middle;
        std::array<QRect, 4> parts;
        std::array<QImage, 4> edges;

        [[nodiscard]] bool isFor(const NineSliceImage& image) const;
        [[nodiscard]] bool isFor(const NineSliceImage& image, QSize pixels) const;
    };

    /// The parts of `source` for a raster of that many pixels, row by row.
    [[nodiscard]] Slices slicesFor(const QImage& source, QSize pixels) const;
    /// Draws the parts one by one; false when one of them stretches too far for the painter's quick way.
    bool drawSlices(Canvas& canvas);

    /// Draws the picture at a size that has come to rest, as its frame or as one picture.
    void renderAtRest(Canvas& canvas);

    /// The parts of the picture in a raster of `pixels`, as one picture or as a frame.
    [[nodiscard]] Frame frameFor(QSize pixels) const;

    /// The pixels of `part` of the whole raster that `slices` of `source` are for.
    [[nodiscard]] static QImage paint(const QImage& source, const Slices& slices, const QRect& part);

    QRectF _center;
    /// The size in the frame before.
    QSizeF _shownSize;
    /// The parts of the texture, while the size changes.
    std::array<QImage, 9> _slices;
    qint64 _slicedSource = 0;
    Frame _frame;
};

} // namespace cardora
