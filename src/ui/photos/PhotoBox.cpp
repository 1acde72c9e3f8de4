/*
 * Fits one picture at a time into a fixed box and runs the download behind it. A finished download
 * passes through the subclass's `adopt`, which makes the texture, then through `show`, and
 * `completed` is emitted last, so listeners find the picture in place.
 */
#include "ui/photos/PhotoBox.h"

#include "framework/model/UserData.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"

namespace cardora {

namespace {
constexpr int LONGEST_FACE_NUMBER = 5;
}

PhotoBox::PhotoBox(double width, double height) : _box(int(width), int(height)), _loader(&thisLogin()) {
    _loader.completed.add({this, &PhotoBox::onDownloaded});
    _loader.failed.add({this, [this](const NetError& error) { failed.emit(error); }});
}

bool PhotoBox::isBuiltInFace(const QString& photo) {
    // The length alone decides: "12" counts as a face, a web address is too long, and an empty
    // field counts as a face too.
    return photo.size() <= LONGEST_FACE_NUMBER;
}

Ref<Texture> PhotoBox::defaultPhoto(const QString& gender) {
    return assets().getTexture(gender == u"m" ? "room-default-male-photo" : "room-default-female-photo");
}

void PhotoBox::show(const Ref<Texture>& texture) {
    if (!texture)
        return;
    if (!_image) {
        _image = make<Image>();
        // Index 0 puts the picture beneath any children added before it arrived.
        addChildAt(_image, 0);
    }
    _image->setTexture(texture);
    _image->readjustSize();
    // The picture keeps its proportions: one of 200 by 100 in a box of 100 by 100 is shown at 100
    // by 50.
    _image->setSize(texture->size().scaled(_box, Qt::KeepAspectRatio));
    _image->centerAt(localBounds().center());
}

void PhotoBox::download(const QString& url) {
    _loader.load(url);
}

void PhotoBox::cancelDownload() {
    _loader.close();
}

void PhotoBox::onDownloaded(const QImage& picture) {
    show(adopt(picture));
    completed.emit();
}

} // namespace cardora
