#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

namespace cardora::assets {

/// SVG path data of the Material Design icon of that name, filling the square `box`.
[[nodiscard]] QString iconPath(const QString& name, const QRectF& box);

/// A colour emoji as a square PNG file. The SVG renderer would draw it black.
[[nodiscard]] QByteArray emojiPng(const QString& emoji);

} // namespace cardora::assets
