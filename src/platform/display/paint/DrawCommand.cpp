#include "platform/display/paint/DrawCommand.h"

#include <QHashFunctions>
#include <QPainter>

#include <algorithm>

namespace cardora {

namespace {

QPainter::CompositionMode compositionOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add: return QPainter::CompositionMode_Plus;
    case BlendMode::Erase: return QPainter::CompositionMode_DestinationOut;
    case BlendMode::Normal: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale;
}

bool isPixelForPixel(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate;
}

void paintTransformed(QPainter& painter, const DrawCommand& command, const QRect& area) {
    painter.save();
    painter.setClipRect(area);
    painter.setTransform(command.transform, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, !isUpright(command.transform));
    if (command.image.isNull())
        painter.fillRect(QRectF(0, 0, 1, 1), QColor(command.color));
    else
        painter.drawImage(0, 0, command.image);
    painter.restore();
}

void paintCommand(QPainter& painter, const DrawCommand& command, const QRect& area) {
    painter.setOpacity(command.alpha);
    if (const auto mode = compositionOf(command.blendMode); mode != painter.compositionMode())
        painter.setCompositionMode(mode);

    if (command.image.isNull() && isUpright(command.transform)) {
        painter.fillRect(area, QColor(command.color));
    } else if (!command.image.isNull() && isPixelForPixel(command.transform)) {
        const QPoint origin(qRound(command.transform.dx()), qRound(command.transform.dy()));
        painter.drawImage(area.topLeft(), command.image, area.translated(-origin));
    } else {
        paintTransformed(painter, command, area);
    }
}

} // namespace

bool DrawCommand::operator==(const DrawCommand& other) const {
    return image.cacheKey() == other.image.cacheKey() && color == other.color &&
           transform == other.transform && alpha == other.alpha && blendMode == other.blendMode &&
           area == other.area;
}

std::size_t DrawCommand::fingerprint() const {
    return qHashMulti(0, image.cacheKey(), color, qHash(transform), alpha, int(blendMode), area);
}

bool DrawCommand::covers(const QRect& rect) const {
    if (alpha < 1 || blendMode != BlendMode::Normal || !area.contains(rect))
        return false;
    return image.isNull() ? isUpright(transform) : isPixelForPixel(transform) && !image.hasAlphaChannel();
}

void paintCommands(QPainter& painter, std::span<const DrawCommand> commands, const QRect& rect) {
    const auto cover = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const DrawCommand& command) { return command.covers(rect); });
    const auto firstSeen = cover == commands.rend() ? commands.begin() : std::prev(cover.base());

    for (const auto& command : std::span(firstSeen, commands.end())) {
        if (command.area.intersects(rect))
            paintCommand(painter, command, command.area & rect);
    }
}

} // namespace cardora
