/*
 * Paints an object's commands into a picture of their own, colours and blurs it, and keeps the
 * result until the commands' combined fingerprint changes.
 */
#include "platform/display/paint/Glow.h"

#include "platform/display/Bitmaps.h"

#include <QHashFunctions>
#include <QPainter>

namespace cardora {

namespace {

constexpr int MARGIN = 12;

// Shrinking by this factor and enlarging again is blur enough.
constexpr int BLUR = 6;

QImage blurredSilhouette(std::span<const DrawCommand> shape, const QRect& area, Color color) {
    QImage image = Bitmaps::transparent(area.size());
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    paintCommands(painter, shape, area);
    painter.setOpacity(1);
    // Keeps the shape's alpha and replaces its colours; the opacity is reset first because
    // `paintCommands` leaves that of its last command.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(area, QColor(color));
    painter.end();
    // A size of 124 by 64 shrinks to 21 by 11, rounded, and is stretched back to exactly `area`.
    return image.scaled(area.size() / BLUR, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DrawCommand Glow::around(std::span<const DrawCommand> shape) {
    QRect area;
    std::size_t fingerprint = 0;
    for (const auto& command : shape) {
        area |= command.area;
        fingerprint = qHashMulti(fingerprint, command.fingerprint());
    }
    if (area.isEmpty())
        return {};

    // Moving the shape also changes the fingerprint, which takes in transforms and areas, so the
    // kept halo's position stays right.
    if (std::exchange(_shapeFingerprint, fingerprint) != fingerprint) {
        area.adjust(-MARGIN, -MARGIN, MARGIN, MARGIN);
        _halo = {.image = blurredSilhouette(shape, area, _color),
                 .transform = QTransform::fromTranslate(area.x(), area.y()),
                 .area = area};
    }
    return _halo;
}

} // namespace cardora
