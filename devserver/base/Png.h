#pragma once

#include <QByteArray>

class QImage;

namespace cardora::devserver {

/// The PNG file of a picture that the stand-in draws for the client to download.
[[nodiscard]] QByteArray pngOf(const QImage& image);

} // namespace cardora::devserver
