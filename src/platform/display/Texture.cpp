#include "platform/display/Texture.h"

#include "platform/core/Faults.h"
#include "platform/display/Bitmaps.h"

#include <QImageReader>

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

namespace cardora {

namespace {

constexpr std::size_t IDLE_FORMS_KEPT = 4;
constexpr qsizetype LARGE_FORM_BYTES = 96 * 1024;

// A picture is read from its file once while its size on the screen changes, however often it is shown at a
// new size. Larger ones are backgrounds and panels, which keep their size and would cost too much memory.
constexpr qsizetype LARGEST_KEPT_FILE_BYTES = 512 * 1024;

// A file's pixels that made no new size for this many frames are let go, unless a copy shares them; the faces
// at a table, shown smaller than their files, would otherwise keep both. Looked for once in so many frames.
constexpr std::uint64_t FILE_KEPT_FRAMES = 120;
constexpr std::uint64_t FILE_SWEEP_FRAMES = 64;

// Enough for the pages that a player goes back and forth between to show again without scaling anew. Past
// it, the copies go down to three quarters of it, so that a frame full of new sizes seldom looks for them.
constexpr qsizetype COPY_BUDGET_BYTES = 16 * 1024 * 1024;

// The pictures of a sheet cannot be read from it one at a time, and a clip's frames, which lie on one sheet,
// are read one after another: the sheet read last is kept a while for the next, unless it is large.
constexpr qsizetype LARGEST_KEPT_SHEET_BYTES = 2 * 1024 * 1024;
constexpr int BYTES_PER_PIXEL = 4;

// A tinted form that the last frame did not show is of a tint that has gone: a picture drawn on in place lets
// it go rather than tint it anew.
constexpr std::uint64_t TINT_KEPT_FRAMES = 1;

/// Whether a form's pixels can be tinted anew where the pixels they were made from changed.
bool isTintedInPlace(const QImage& image) {
    return image.format() == QImage::Format_ARGB32_Premultiplied;
}

QImage read(const QString& file, QRect region) {
    QImageReader reader(file);
    if (region.isValid())
        reader.setClipRect(region);
    return Bitmaps::paintable(reader.read());
}

} // namespace

/// The scaled and tinted copies of all textures, held to one budget.
class TextureCopies {
public:
    static TextureCopies& all() {
        static TextureCopies copies;
        return copies;
    }

    void added(const Texture& texture, qsizetype bytes) {
        _holders.insert(&texture);
        _bytes += bytes;
    }
    void removed(qsizetype bytes) { _bytes -= bytes; }
    void forget(const Texture& texture) { _holders.erase(&texture); }

    /// Lets go of the idle copies shown longest ago until those left fit the budget.
    void keepToBudget() {
        if (_bytes <= budget)
            return;
        struct Idle {
            std::uint64_t shownIn;
            const Texture* owner;
            qint64 key;
        };
        std::vector<Idle> idle;
        for (const auto* texture : _holders) {
            for (const auto& form : texture->_forms) {
                if (form.isIdle() && form.shownIn < frame)
                    idle.push_back({form.shownIn, texture, form.image.cacheKey()});
            }
        }
        std::ranges::sort(idle, {}, &Idle::shownIn);
        for (const auto& copy : idle) {
            if (_bytes <= budget / 4 * 3)
                break;
            copy.owner->letGo([&](const Texture::Form& form) { return form.image.cacheKey() == copy.key; });
        }
    }

    /// Lets go of the files' pixels that have made no copy for a while and that no copy shares, and of the
    /// sheet read last once no part of it has been read for a while.
    void letGoOfUnusedFiles() {
        if (_sheet.readIn + FILE_KEPT_FRAMES < frame)
            letGoOfSheet();
        for (const auto* texture : _holders) {
            if (texture->showsFileAsFrame())
                continue;
            texture->letGo([&](const Texture::Form& form) {
                return form.isFile && form.image.isDetached() && form.shownIn + FILE_KEPT_FRAMES < frame;
            });
        }
    }

    /// The pixels of `region` of the picture in `file`: a part alone where its kind of file can be read a
    /// part at a time or the picture is large, else from the whole sheet, read unless it was read last.
    QImage partOfSheet(const QString& file, const QRect& region) {
        if (_sheet.file != file) {
            const QImageReader reader(file);
            const QSize size = reader.size();
            if (reader.supportsOption(QImageIOHandler::ClipRect) ||
                qint64(size.width()) * size.height() * BYTES_PER_PIXEL > LARGEST_KEPT_SHEET_BYTES)
                return read(file, region);
            _sheet = {file, read(file, {})};
        }
        _sheet.readIn = frame;
        return _sheet.pixels.copy(region);
    }

    void letGoOfSheet() { _sheet = {}; }

    [[nodiscard]] qsizetype bytes() const { return _bytes; }
    [[nodiscard]] const std::unordered_set<const Texture*>& holders() const { return _holders; }

    std::uint64_t frame = 1;
    qsizetype budget = COPY_BUDGET_BYTES;

private:
    struct Sheet {
        QString file;
        QImage pixels;
        std::uint64_t readIn = 0;
    };

    std::unordered_set<const Texture*> _holders;
    qsizetype _bytes = 0;
    Sheet _sheet;
};

Texture::Texture(QString name, QString file, QSizeF size, QRect region)
    : _name(std::move(name)), _size(size), _file(std::move(file)), _region(region) {}

Texture::Texture(QString name, QImage image, QSizeF size)
    : _name(std::move(name)), _size(size), _image(Bitmaps::paintable(std::move(image))) {}

Texture::~Texture() {
    letGo([](const Form&) { return true; });
    TextureCopies::all().forget(*this);
}

Ref<Texture> Texture::fromImage(const QImage& image, double scale, const QString& name) {
    return make<Texture>(name, image, QSizeF(image.size()) * scale);
}

QImage Texture::source() const {
    if (_file.isEmpty())
        return _image;
    QImage decoded = _decoding.isPending() ? takeAhead()
                     : _region.isValid()   ? TextureCopies::all().partOfSheet(_file, _region)
                                           : read(_file, {});
    if (decoded.isNull())
        Faults::report("unreadable picture: " + _name);
    return decoded;
}

void Texture::decodeAhead(QSize shownAt) const {
    const auto isKept = [&](const Form& form) {
        return form.isFile || (form.tint == WHITE && form.image.size() == shownAt);
    };
    if (_file.isEmpty() || _decoding.isPending() || std::ranges::any_of(_forms, isKept))
        return;
    _decoding = beside::start([file = _file, region = _region, shownAt] {
        Ahead ahead{read(file, region), {}};
        if (!ahead.whole.isNull() && !shownAt.isEmpty() && shownAt != ahead.whole.size())
            ahead.shown = Bitmaps::scaled(ahead.whole, shownAt);
        return ahead;
    });
}

QImage Texture::takeAhead() const {
    auto [whole, shown] = _decoding.take();
    if (!shown.isNull() && !formOf(shown.size(), WHITE))
        keep({std::move(shown), WHITE});
    return whole;
}

Ref<Texture> Texture::cropped(const QRectF& part) const {
    const QRect whole = !_file.isEmpty() ? _region.isValid() ? _region : QRect({}, QImageReader(_file).size())
                                         : _image.rect();
    const double across = whole.width() / _size.width();
    const double down = whole.height() / _size.height();
    const QRect pixels =
        QRectF(part.x() * across, part.y() * down, part.width() * across, part.height() * down)
            .toAlignedRect() &
        QRect({}, whole.size());
    const QSizeF size(pixels.width() / across, pixels.height() / down);
    if (_file.isEmpty())
        return make<Texture>(_name, _image.copy(pixels), size);
    return make<Texture>(_name, _file, size, pixels.translated(whole.topLeft()));
}

Texture::Form* Texture::formOf(QSize size, Color tint) const {
    const auto found = std::ranges::find_if(
        _forms, [&](const Form& form) { return form.image.size() == size && form.tint == tint; });
    if (found == _forms.end())
        return nullptr;
    found->shownIn = TextureCopies::all().frame;
    return &*found;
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
    const std::uint64_t frame = TextureCopies::all().frame;
    if (const auto found = std::ranges::find_if(_forms, &Form::isFile); found != _forms.end()) {
        found->shownIn = frame;
        return found->image;
    }
    QImage whole = source();
    if (!whole.isNull() && whole.sizeInBytes() <= LARGEST_KEPT_FILE_BYTES)
        _forms.push_back({whole, WHITE, true, frame});
    return whole;
}

QImage Texture::keep(Form form) const {
    if (_forms.size() >= IDLE_FORMS_KEPT) {
        // The untinted form of this size stays: a changing tint needs it again at once.
        letGo([&](const Form& idle) {
            return idle.isIdle() && (idle.tint != WHITE || idle.image.size() != form.image.size());
        });
    }
    auto& copies = TextureCopies::all();
    form.shownIn = copies.frame;
    copies.added(*this, form.image.sizeInBytes());
    // Held until it is returned, so that making room cannot take it.
    QImage kept = _forms.emplace_back(std::move(form)).image;
    copies.keepToBudget();
    return kept;
}

template <class Pick>
qsizetype Texture::letGo(Pick drop) const {
    qsizetype freed = 0;
    std::erase_if(_forms, [&](const Form& form) {
        if (!std::invoke(drop, form))
            return false;
        freed += form.image.sizeInBytes();
        if (!form.isFile)
            TextureCopies::all().removed(form.image.sizeInBytes());
        return true;
    });
    return freed;
}

QImage Texture::pixels() const {
    return pixels(_size.toSize().expandedTo({1, 1}));
}

qsizetype Texture::trim() const {
    const bool isLooseFrame = _isFrame && _clipsHolding == 0;
    qsizetype freed = letGo([&](const Form& form) {
        return form.isIdle() && (isLooseFrame || form.image.sizeInBytes() > LARGE_FORM_BYTES);
    });
    if (!showsFileAsFrame() &&
        std::ranges::all_of(_forms, [](const Form& form) { return form.image.isDetached(); }))
        freed += letGo(&Form::isFile);
    return freed;
}

bool Texture::showsFileAsFrame() const {
    return _clipsHolding > 0 && std::ranges::all_of(_forms, &Form::isFile);
}

qsizetype Texture::trimAll() {
    TextureCopies::all().letGoOfSheet();
    qsizetype freed = 0;
    for (const auto* texture : TextureCopies::all().holders())
        freed += texture->trim();
    return freed;
}

void Texture::holdAsFrame() const {
    _isFrame = true;
    ++_clipsHolding;
}

void Texture::releaseAsFrame() const {
    --_clipsHolding;
}

void Texture::nextFrame() {
    auto& copies = TextureCopies::all();
    if (++copies.frame % FILE_SWEEP_FRAMES == 0)
        copies.letGoOfUnusedFiles();
}

qsizetype Texture::setCopyBudget(qsizetype bytes) {
    return std::exchange(TextureCopies::all().budget, bytes);
}

qsizetype Texture::copyBytes() {
    return TextureCopies::all().bytes();
}

QImage& Texture::edit() {
    letGo([](const Form&) { return true; });
    ++_revision;
    return _image;
}

void Texture::editWithin(const QRect& area, const std::function<void(QImage&)>& change) {
    const QSize size = _image.size();
    const auto isKept = [&, frame = TextureCopies::all().frame](const Form& form) {
        return isTintedInPlace(_image) && !form.isFile && (form.tint & WHITE) != WHITE &&
               form.image.size() == size && form.image.format() == _image.format() &&
               form.shownIn + TINT_KEPT_FRAMES >= frame;
    };
    letGo(std::not_fn(isKept));
    ++_revision;
    change(_image);
    if (_image.size() != size || !isTintedInPlace(_image)) {
        letGo([](const Form&) { return true; });
        return;
    }
    for (Form& form : _forms)
        Bitmaps::tintWithin(form.image, _image, area, form.tint);
}

} // namespace cardora
