#include "framework/service/cache/BitmapdataPersistantWrapper.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace cardora {

namespace {

constexpr int PIXEL_SIZE = sizeof(QRgb);

} // namespace

void BitmapdataPersistantWrapper::writeExternal(QDataStream& output) const {
    output << !bitmapdata.isNull();
    if (bitmapdata.isNull())
        return;
    const auto picture = bitmapdata.convertToFormat(QImage::Format_ARGB32);
    QByteArray pixels(picture.sizeInBytes(), '\0');
    qToBigEndian<QRgb>(picture.constBits(), pixels.size() / PIXEL_SIZE, pixels.data());
    output << qint32(picture.width()) << qint32(picture.height()) << qint32(pixels.size());
    output.writeRawData(pixels.constData(), int(pixels.size()));
}

void BitmapdataPersistantWrapper::readExternal(QDataStream& input) {
    bool present = false;
    input >> present;
    if (!present)
        return;
    qint32 width = 0;
    qint32 height = 0;
    qint32 count = 0;
    input >> width >> height >> count;
    const auto pixels = input.device()->readAll();
    if (width <= 0 || count != pixels.size() || qint64(width) * height != count / PIXEL_SIZE) {
        input.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    bitmapdata = QImage(width, height, QImage::Format_ARGB32);
    qFromBigEndian<QRgb>(pixels.constData(), bitmapdata.sizeInBytes() / PIXEL_SIZE, bitmapdata.bits());
}

} // namespace cardora
