#include "platform/display/Texture.h"

#include "platform/core/Faults.h"
#include "platform/display/Bitmaps.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr std::size_t IDLE_FORMS_KEPT = 4;
constexpr qsizetype LARGE_FORM_BYTES = 96 * 1024;

// A picture is read from its file once while it is shown, however often it is shown at a new size. Larger
// ones are backgrounds and panels, which keep their size and would cost too much memory.
constexpr qsizetype LARGEST_KEPT_FILE_BYTES = 512 * 1024;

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

const Texture::Form* Texture::formOf(QSize size, Color tint) const {
    const auto found = std::ranges::find_if(
        _forms, [&](const Form& form) { return form.image.size() == size && form.tint == tint; });
    return found == _forms.end() ? nullptr : &*found;
}

QImage Texture::pixels(QSize size, Color tint) const {
    if (const auto* form = formOf(size, tint))
        return form->image;
    if (tint != WHITE)
        return keep({Bitmaps::tinted(pixels(size), tint), tint});

    const QImage whole = decoded();
    if (const auto* form = formOf(size, WHITE))
        return form->image;
    return keep({Bitmaps::scaled(whole, size), WHITE});
}

QImage Texture::decoded() const {
    if (_file.isEmpty())
        return _image;
    if (const auto found = std::ranges::find_if(_forms, &Form::isFile); found != _forms.end())
        return found->image;
    QImage whole = source();
    if (!whole.isNull() && whole.sizeInBytes() <= LARGEST_KEPT_FILE_BYTES)
        _forms.push_back({whole, WHITE, true});
    return whole;
}

QImage Texture::keep(Form form) const {
    if (_forms.size() >= IDLE_FORMS_KEPT) {
        // The untinted form of this size stays: a changing tint needs it again at once.
        std::erase_if(_forms, [&](const Form& idle) {
            return idle.image.isDetached() && !idle.isFile &&
                   (idle.tint != WHITE || idle.image.size() != form.image.size());
        });
    }
    return _forms.emplace_back(std::move(form)).image;
}

QImage Texture::pixels() const {
    return pixels(_size.toSize().expandedTo({1, 1}));
}

qsizetype Texture::trim() const {
    qsizetype freed = 0;
    const auto letGo = [&freed](const Form& form) {
        freed += form.image.sizeInBytes();
        return true;
    };
    std::erase_if(_forms, [&](const Form& form) {
        return form.image.isDetached() && !form.isFile && form.image.sizeInBytes() > LARGE_FORM_BYTES &&
               letGo(form);
    });
    if (std::ranges::all_of(_forms, [](const Form& form) { return form.image.isDetached(); }))
        std::erase_if(_forms, [&](const Form& form) { return form.isFile && letGo(form); });
    return freed;
}

QImage& Texture::edit() {
    _forms.clear();
    ++_revision;
    return _image;
}

} // namespace cardora
