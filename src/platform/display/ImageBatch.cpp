/*
 * Keeps a list of snapshots taken from images and replays them in the order they were added. A
 * stamp is a copy, so moving or retinting the source image afterwards changes nothing here until
 * the batch is emptied and filled again.
 */
#include "platform/display/ImageBatch.h"

#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Canvas.h"

namespace cardora {

struct ImageBatch::Stamp {
    Ref<Texture> texture;
    Color tint;
    double alpha;
    QSizeF size;
    QTransform transform;
};

ImageBatch::ImageBatch() {
    setTouchable(false);
}

// Defined here because the vector's destructor needs the complete `Stamp`, which the header only
// declares.
ImageBatch::~ImageBatch() = default;

void ImageBatch::addImage(const Image& image) {
    if (!image.texture())
        return;
    _stamps.push_back(
        {image.texture(), image.color(), image.alpha(), image.localBounds().size(), image.transform()});
    requestPaint();
}

void ImageBatch::reset() {
    if (!_stamps.empty())
        requestPaint();
    _stamps.clear();
}

int ImageBatch::numImages() const {
    return int(_stamps.size());
}

QRectF ImageBatch::localBounds() const {
    QRectF all;
    for (const auto& stamp : _stamps)
        all |= stamp.transform.mapRect(QRectF({}, stamp.size));
    return all;
}

void ImageBatch::render(Canvas& canvas) {
    for (const auto& stamp : _stamps) {
        // Pixels are asked for in whole numbers, at least 1 by 1. A stamp 10.4 wide asks for 10,
        // and the scale below stretches whatever width comes back to exactly 10.4.
        const QImage image = stamp.texture->pixels(stamp.size.toSize().expandedTo({1, 1}), stamp.tint);
        const auto toSize =
            QTransform::fromScale(stamp.size.width() / image.width(), stamp.size.height() / image.height());
        canvas.drawImage(image, toSize * stamp.transform, stamp.alpha);
    }
}

} // namespace cardora
