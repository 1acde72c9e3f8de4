#include "platform/display/Texture.h"

#include "platform/core/Faults.h"
#include "platform/display/Bitmaps.h"

namespace cardora {

namespace {

constexpr std::size_t IDLE_FORMS_KEPT = 4;
constexpr qsizetype LARGE_FORM_BYTES = 96 * 1024;

} // namespace

Texture::Texture(QString name, QString file, QSizeF size, QRect region)
    : _name(std::move(name)), _size(size), _file(std::move(file)), _region(region) {}

Texture::Texture(QString name, QImage image, QSizeF size)
    : _name(std::move(name)), _size(size), _image(Bitmaps::paintable(std::move(image))) {}

Texture::~Texture() = default;

Ref<Texture> Texture::fromImage(const QImage& image, double scale, const QString& name) {
    return make<Texture>(name, image, QSizeF(image.size()) * scale);
}

QImage Texture::source() const {
    if (_file.isEmpty())
        return _image;
    QImage decoded(_file);
    if (decoded.isNull())
        Faults::report("unreadable picture: " + _name);
    return Bitmaps::paintable(_region.isValid() ? decoded.copy(_region) : std::move(decoded));
}

QImage Texture::pixels(QSize size, Color tint) const {
    for (const auto& form : _forms) {
        if (form.image.size() == size && form.tint == tint)
            return form.image;
    }

    auto image = tint == WHITE ? Bitmaps::scaled(source(), size) : Bitmaps::tinted(pixels(size), tint);
    if (_forms.size() >= IDLE_FORMS_KEPT) {
        // The untinted form of this size stays: a changing tint needs it again at once.
        std::erase_if(_forms, [&](const Form& form) {
            return form.image.isDetached() && (form.tint != WHITE || form.image.size() != size);
        });
    }
    _forms.push_back({image, tint});
    return image;
}

QImage Texture::pixels() const {
    return pixels(_size.toSize().expandedTo({1, 1}));
}

Ref<Texture> Texture::subTexture(const QRectF& area) const {
    const QImage whole = source();
    const auto toSource = QTransform::fromScale(whole.width() / width(), whole.height() / height());
    return make<Texture>(_name, whole.copy(toSource.mapRect(area).toRect()), area.size());
}

void Texture::trim() const {
    std::erase_if(_forms, [](const Form& form) {
        return form.image.isDetached() && form.image.sizeInBytes() > LARGE_FORM_BYTES;
    });
}

QImage& Texture::edit() {
    _forms.clear();
    ++_revision;
    return _image;
}

} // namespace cardora
