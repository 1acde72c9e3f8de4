#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

namespace cardora::devserver {

/// A square transparent PNG with the colour emoji drawn in the middle of `area`, or of the whole picture.
[[nodiscard]] QByteArray emojiPicture(const QString& emoji, int size, int emojiSize, QRect area = {});

} // namespace cardora::devserver
