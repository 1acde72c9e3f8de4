#include "platform/display/paint/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Bands.h"
#include "platform/display/paint/Canvas.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>

namespace cardora {

namespace {

// Painting one more rectangle costs about as much as this many pixels.
constexpr qint64 RECT_OVERHEAD = 4096;

qint64 pixelsOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// Keeps the rectangles apart, joining those that overlap or are cheaper to paint as one.
void addDamage(std::vector<QRect>& damage, QRect rect) {
    const auto isWorthJoining = [&](const QRect& other) {
        return other.intersects(rect) ||
               pixelsOf(other | rect) <= pixelsOf(other) + pixelsOf(rect) + RECT_OVERHEAD;
    };
    for (auto found = std::ranges::find_if(damage, isWorthJoining); found != damage.end();
         found = std::ranges::find_if(damage, isWorthJoining)) {
        rect |= *found;
        damage.erase(found);
    }
    damage.push_back(rect);
}

/// The smallest rectangle that holds every pixel in which two pictures of one size and format differ; an
/// empty one when they are alike.
QRect differingPixels(const QImage& first, const QImage& second) {
    const auto rowOf = [](const QImage& image, int y) {
        return std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), std::size_t(image.width()));
    };
    QRect differing;
    for (int y = 0; y < first.height(); ++y) {
        const auto one = rowOf(first, y);
        const auto other = rowOf(second, y);
        const auto left = std::ranges::mismatch(one, other).in1;
        if (left == one.end())
            continue;
        const auto right = std::ranges::mismatch(one | std::views::reverse, other | std::views::reverse).in1;
        differing |= QRect(QPoint(int(left - one.begin()), y), QPoint(int(one.rend() - right) - 1, y));
    }
    return differing;
}

/// Where `after` paints otherwise than `before` when it is the same picture edited in place, as a countdown's
/// frame that is rubbed out a little in each frame: nothing else about it may have changed.
std::optional<QRect> changedInPlace(const DrawCommand& before, const DrawCommand& after) {
    const bool isEditedInPlace =
        !before.image.isNull() && !after.image.isNull() && before.image.size() == after.image.size() &&
        before.image.format() == after.image.format() && after.image.depth() == 32 &&
        before.transform == after.transform && after.transform.type() <= QTransform::TxTranslate &&
        before.alpha == after.alpha && before.blendMode == after.blendMode && before.area == after.area;
    if (!isEditedInPlace)
        return std::nullopt;
    const QPoint origin(qRound(after.transform.dx()), qRound(after.transform.dy()));
    return differingPixels(before.image, after.image).translated(origin) & after.area;
}

/// A command that is in both frames, the same, and opaque over `area`: what changes beneath it there shows in
/// neither frame.
struct Cover {
    std::size_t placeBefore;
    std::size_t placeAfter;
    QRect area;
};

/// Pixels that a command of one of the frames paints otherwise than the other frame does.
struct Change {
    QRect area;
    bool isBefore;
    std::size_t place;

    [[nodiscard]] bool isBeneath(const Cover& cover) const {
        return (isBefore ? cover.placeBefore : cover.placeAfter) > place && cover.area.intersects(area);
    }
};

// Commands that are in both frames, in the same order, need no painting; a picture edited in place needs it
// only where it changed; all others need it, but where a cover hides them in both frames.
std::vector<QRect> damageBetween(const std::vector<DrawCommand>& before,
                                 const std::vector<DrawCommand>& after) {
    std::vector<std::pair<std::size_t, std::size_t>> placesBefore;
    for (std::size_t place = 0; place < before.size(); ++place)
        placesBefore.emplace_back(before[place].fingerprint(), place);
    std::ranges::sort(placesBefore);

    std::vector<Change> changes;
    std::vector<Cover> covers;
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            changes.push_back({before[next].area, true, next});
    };
    for (std::size_t place = 0; place < after.size(); ++place) {
        const DrawCommand& command = after[place];
        const auto match = std::ranges::lower_bound(placesBefore, std::pair(command.fingerprint(), next));
        if (match != placesBefore.end() && match->second >= next && before[match->second] == command) {
            dropUpTo(match->second);
            if (const QRect opaque = command.opaqueArea(); !opaque.isEmpty())
                covers.push_back({next, place, opaque});
            ++next;
        } else if (const auto changed =
                       next < before.size() ? changedInPlace(before[next], command) : std::nullopt) {
            if (!changed->isEmpty())
                changes.push_back({*changed, false, place});
            ++next;
        } else {
            changes.push_back({command.area, false, place});
        }
    }
    dropUpTo(before.size());

    std::vector<QRect> damage;
    for (const Change& change : changes) {
        if (std::ranges::none_of(covers, [&](const Cover& cover) { return change.isBeneath(cover); })) {
            addDamage(damage, change.area);
            continue;
        }
        QRegion shown(change.area);
        for (const Cover& cover : covers) {
            if (change.isBeneath(cover))
                shown -= cover.area;
        }
        for (const QRect& rect : shown)
            addDamage(damage, rect);
    }
    return damage;
}

// A fill of the whole screen that lets what lies beneath show through, dimmed.
bool isShade(const DrawCommand& command, const QRect& viewport) {
    return command.image.isNull() && command.alpha < 1 && command.blendMode == BlendMode::Normal &&
           command.area == viewport && command.transform.type() <= QTransform::TxScale;
}

} // namespace

std::vector<QRect> Renderer::prepareFrame() {
    if (!stage().needsPaint())
        return {};
    stage().setNeedsPaint(false);
    const bool isWhole = stage().takeWholeRepaint();
    if (isWhole)
        forgetLastFrame();
    Texture::nextFrame();

    const QRect viewport = stage().localBounds().toRect();
    Canvas canvas(viewport);
    canvas.draw(stage());
    canvas.settlePlacedPictures();
    if (!canvas.isSettled())
        stage().setNeedsPaint();
    const auto before = std::exchange(_commands, canvas.takeCommands());
    keepBackdrop(viewport);
    return isWhole ? std::vector{viewport} : damageBetween(before, _commands);
}

void Renderer::forgetLastFrame() {
    _commands.clear();
    _shade.reset();
    _backdrop = {};
    _beneath.clear();
    _staleBackdrop = {};
    Canvas::forgetPlacedPictures();
    Texture::trimAll();
}

void Renderer::keepBackdrop(const QRect& viewport) {
    const auto shade = std::find_if(_commands.rbegin(), _commands.rend(),
                                    [&](const DrawCommand& command) { return isShade(command, viewport); });
    _shade = shade == _commands.rend()
                 ? std::nullopt
                 : std::optional(std::size_t(std::distance(shade, _commands.rend()) - 1));
    if (!_shade) {
        _backdrop = {};
        _beneath.clear();
        _staleBackdrop = {};
        return;
    }

    // The shade itself stays out, so that a shade that fades costs no repainting of all that it dims.
    std::vector<DrawCommand> beneath(_commands.begin(), _commands.begin() + std::ptrdiff_t(*_shade));
    const bool isFresh = _backdrop.size() != viewport.size();
    const auto changed = isFresh ? std::vector{viewport} : damageBetween(_beneath, beneath);
    if (isFresh) {
        _backdrop = QImage(viewport.size(), QImage::Format_RGB32);
        _backdrop.fill(Qt::black);
    }
    // What the pop-ups above the shade hide need not be painted until they stop hiding it.
    QRegion hidden;
    for (const DrawCommand& command : std::span(_commands).subspan(*_shade + 1))
        hidden += command.opaqueArea();
    for (const QRect& rect : changed)
        _staleBackdrop += rect;
    const QRegion due = _staleBackdrop - hidden;
    _staleBackdrop &= hidden;
    QPainter painter(&_backdrop);
    for (const QRect& rect : due)
        forEachBand(rect, [&](const QRect& band) { paintCommands(painter, beneath, band); });
    _beneath = std::move(beneath);
}

void Renderer::paint(QPainter& painter, const QRect& rect) const {
    if (!_shade) {
        paintCommands(painter, _commands, rect);
        return;
    }
    const auto above = std::span(_commands).subspan(*_shade);
    if (std::ranges::none_of(above, [&](const DrawCommand& command) { return command.covers(rect); })) {
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(rect.topLeft(), _backdrop, rect);
    }
    paintCommands(painter, above, rect);
}

void Renderer::paintInBands(QPainter& painter, const QRect& rect) const {
    forEachBand(rect, [&](const QRect& band) { paint(painter, band); });
}

} // namespace cardora
