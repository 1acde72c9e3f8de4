#pragma once

#include "platform/display/paint/DrawCommand.h"
#include "platform/display/paint/Retained.h"

#include <vector>

namespace cardora {

class DisplayObject;

/// Turns a display tree into a flat list of draw commands; nothing is painted here.
/// Objects draw in their own coordinates, under the transform, alpha and clip of their ancestors. A container
/// whose part of the tree has not changed since it was last drawn under the same transform, alpha and clip
/// gives the commands kept from then (`Retained`), without asking its children.
class Canvas {
public:
    explicit Canvas(const QRect& viewport);

    /// The part of an object that lies in `area` of its parent's space, as a picture, drawn afresh from the
    /// whole tree without the commands that containers keep.
    [[nodiscard]] static QImage picture(DisplayObject& object, const QRect& area,
                                        QImage::Format format = QImage::Format_ARGB32_Premultiplied);

    /// Lets go of the turned and stretched pictures kept for their placements, and of the framed copies of
    /// turned ones; they are drawn again as needed.
    static void forgetPlacedPictures();

    /// Lets go of the commands that the containers in `root`'s tree keep, and so of the pictures that only
    /// they hold, as before a whole repaint.
    static void forgetRetained(DisplayObject& root);

    /// After a frame is drawn, lets go of the kept placements that it did not show but for a few.
    void settlePlacedPictures() const;

    /// Whether every turned or stretched picture drawn is in its kept placement; one that moved in this frame
    /// is placed in the next, if it stays.
    [[nodiscard]] bool isSettled() const { return _isSettled; }

    /// What the kept placements take.
    [[nodiscard]] static qsizetype placedKilobytes();

    void draw(DisplayObject& object);

    /// What is drawn now shows a picture that may be drawn on in place: what keeps it is drawn again once
    /// it changes.
    void showsDrawnOn(const Ref<const Texture>& texture);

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
    /// The runs of the commands that containers' kept drawings gave, or would give in the next frame.
    [[nodiscard]] std::vector<KeptRun> takeRuns() { return std::move(_runs); }

private:
    struct State {
        QTransform transform;
        double alpha = 1;
        BlendMode blendMode = BlendMode::Normal;
        QRect clip;
    };

    void drawNow(DisplayObject& object);
    void drawRetaining(DisplayObject& object, Retained& kept);
    void drawGlowing(DisplayObject& object);
    /// Notes the runs of a kept drawing given again from the command at `first` on.
    void addRuns(const Retained& kept, std::size_t first);
    void record(DrawCommand command, const QRect& extent);

    State _state;
    std::vector<DrawCommand> _commands;
    /// The placements that the commands show, in the order drawn.
    std::vector<Retained::Placement> _placements;
    std::vector<Retained::DrawnOn> _drawnOn;
    std::vector<KeptRun> _runs;
    /// This drawing's number (`DisplayObject::beginPainting`).
    std::uint64_t _painting;
    /// Whether containers give and keep commands; a picture asks every object.
    bool _retains = true;
    qsizetype _placedKilobytes = 0;
    bool _isSettled = true;
};

} // namespace cardora
