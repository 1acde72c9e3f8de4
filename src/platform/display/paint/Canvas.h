#pragma once

#include "platform/display/paint/DrawCommand.h"

#include <vector>

namespace cardora {

class DisplayObject;

/// Turns a display tree into a flat list of draw commands; nothing is painted here.
/// Objects draw in their own coordinates, under the transform, alpha and clip of their ancestors.
class Canvas {
public:
    explicit Canvas(const QRect& viewport);

    /// The part of an object that lies in `area` of its parent's space, as a picture.
    [[nodiscard]] static QImage picture(DisplayObject& object, const QRect& area,
                                        QImage::Format format = QImage::Format_ARGB32_Premultiplied);

    /// Lets go of the turned and stretched pictures kept for their placements, and of the framed copies of
    /// turned ones; they are drawn again as needed.
    static void forgetPlacedPictures();

    /// After a frame is drawn, lets go of the kept placements that it did not show but for a few.
    void settlePlacedPictures() const;

    /// Whether every turned or stretched picture drawn is in its kept placement; one that moved in this frame
    /// is placed in the next, if it stays.
    [[nodiscard]] bool isSettled() const { return _isSettled; }

    /// What the kept placements take.
    [[nodiscard]] static qsizetype placedKilobytes();

    void draw(DisplayObject& object);

    /// A picture with about the pixel size of `target` on the screen is snapped to pixels and copied 1:1.
    void drawImage(const QImage& image, const QRectF& target);

    /// Draws under a further transform, from the picture's pixels to local coordinates.
    void drawImage(const QImage& image, const QTransform& placement, double alpha = 1);

    void fillRect(const QRectF& rect, Color color);

    /// A part of a picture of `whole` pixels that covers `target`, drawn where the whole picture would put
    /// it: a picture drawn in parts is placed as one, and its parts meet without seams. A null `image` fills
    /// the part with `color`.
    void drawPart(const QImage& image, const QRect& part, QSize whole, const QRectF& target,
                  Color color = BLACK);

    /// How many screen pixels a local size covers.
    [[nodiscard]] QSize pixelSize(QSizeF size) const;
    /// The same, in fractions of a pixel.
    [[nodiscard]] QSizeF exactPixelSize(QSizeF size) const;

    [[nodiscard]] bool isInView(const QRectF& rect) const;

    /// Whether what is drawn now is neither turned nor mirrored.
    [[nodiscard]] bool isUpright() const;

    [[nodiscard]] std::vector<DrawCommand> takeCommands() { return std::move(_commands); }

private:
    struct State {
        QTransform transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        QRect clip;
    };

    void drawGlowing(DisplayObject& object);
    void record(DrawCommand command, const QRect& extent);

    State _state;
    std::vector<DrawCommand> _commands;
    qsizetype _placedKilobytes = 0;
    bool _isSettled = true;
};

} // namespace cardora
