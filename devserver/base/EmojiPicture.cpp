/*
 * Draws one emoji as text onto a square image and returns the picture encoded by `pngOf`.
 */
#include "devserver/base/EmojiPicture.h"

#include "devserver/base/Png.h"

#include <QImage>
#include <QPainter>

namespace cardora::devserver {

QByteArray emojiPicture(const QString& emoji, int size, int emojiSize, QRect area) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QFont font("Noto Color Emoji");
    font.setPixelSize(emojiSize);

    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(area.isNull() ? image.rect() : area, Qt::AlignCenter, emoji);
    painter.end();
    return pngOf(image);
}

} // namespace cardora::devserver
