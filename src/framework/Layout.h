#pragma once

#include <QMarginsF>
#include <QRectF>

/// Screens are designed on a surface of 1280 × 720; these functions place things on the real one.
namespace cardora {

/// Design pixels to screen pixels.
[[nodiscard]] double layoutScale(double value);
[[nodiscard]] QPointF layoutScale(QPointF point);
[[nodiscard]] QPointF layoutScale(double x, double y);
[[nodiscard]] QSizeF layoutScale(QSizeF size);
[[nodiscard]] QRectF layoutScale(const QRectF& rect);
[[nodiscard]] QMarginsF layoutScale(const QMarginsF& margins);

/// Where something `descWidth` wide starts when it is centred, to a whole pixel, in the span given.
[[nodiscard]] double layoutCenter(double srcPos, double srcWidth, double descWidth);

/// The position that many screen pixels in from the right or the bottom edge.
[[nodiscard]] double layoutRight(double value);
[[nodiscard]] double layoutBottom(double value);

/// The screen in pixels, in landscape.
[[nodiscard]] double stageWidth();
[[nodiscard]] double stageHeight();

} // namespace cardora
