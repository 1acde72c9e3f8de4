#pragma once

#include <QByteArray>
#include <QImage>

namespace cardora::assets {

/// In an SVG document, the address of an emoji: this, then its UTF-8 bytes in hex.
inline constexpr const char* EMOJI_SCHEME = "emoji:";

/// A transparent image in the format that all the painters of the build draw on, which cairo shares.
[[nodiscard]] QImage blankImage(QSize size);

[[nodiscard]] QImage renderSvg(const QByteArray& svg, QSize size);

/// The image as a "png" or "jpg" file. An opaque image loses its alpha channel, which the game draws faster.
[[nodiscard]] QByteArray encodeImage(const QImage& image, const QString& format);

} // namespace cardora::assets
