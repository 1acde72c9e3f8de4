#include "devserver/http/Site.h"
#include "devserver/world/Gifts.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace cardora::devserver {

namespace {

constexpr char FOLDER[] = "images/gifts/";
constexpr int SIZE = 100;
constexpr int EMOJI_SIZE = 80;

QImage paintGift(const QString& emoji) {
    QImage image(SIZE, SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QFont font("Noto Color Emoji");
    font.setPixelSize(EMOJI_SIZE);

    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    return image;
}

/// The picture "<gift id>.png".
std::optional<QByteArray> giftPicture(const QString& name) {
    const int giftId = name.section('.', 0, 0).toInt();
    if (giftId < 1 || giftId > GIFT_COUNT) {
        return std::nullopt;
    }
    QBuffer png;
    paintGift(GIFT_EMOJI[giftId - 1]).save(&png, "PNG");
    return png.data();
}

} // namespace

void addGiftPictures(Site& site) {
    site.folder(FOLDER, giftPicture);
    site.loginField("SWFURL", site.address(FOLDER));
}

} // namespace cardora::devserver
