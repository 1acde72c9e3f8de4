#pragma once

#include "platform/display/Sprite.h"
#include "platform/net/ImageLoader.h"

namespace cardora {

class Image;
class Texture;

/// The base of the photo loaders: a box of a fixed size that shows one picture fitted into it, and runs at
/// most one download. The last picture stays until another is there.
class PhotoBox : public Sprite {
public:
    /// A downloaded picture is on show.
    Signal<> completed;
    Signal<NetError> failed;

    /// Null before the first picture.
    [[nodiscard]] const Ref<Image>& image() const { return _image; }
    [[nodiscard]] double imageWidth() const { return _box.width(); }
    [[nodiscard]] double imageHeight() const { return _box.height(); }

    /// The box, whatever it shows.
    [[nodiscard]] QRectF localBounds() const override { return {{}, _box}; }

    /// Whether a player's photo field is the number of a built-in face rather than an address.
    [[nodiscard]] static bool isBuiltInFace(const QString& photo);
    /// The picture of a player of that gender, "m" or another, who has no photo.
    [[nodiscard]] static Ref<Texture> defaultPhoto(const QString& gender);

protected:
    PhotoBox(double width, double height);

    /// Null changes nothing.
    void show(const Ref<Texture>& texture);
    void download(const QString& url);
    void cancelDownload();

    /// Turns a downloaded picture into the texture to show, and caches it.
    [[nodiscard]] virtual Ref<Texture> adopt(const QImage& picture) = 0;

private:
    void onDownloaded(const QImage& picture);

    QSizeF _box;
    Ref<Image> _image;
    ImageLoader _loader;
};

} // namespace cardora
