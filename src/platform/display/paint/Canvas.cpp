#include "platform/display/paint/Canvas.h"

#include "platform/display/Bitmaps.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Bands.h"
#include "platform/display/paint/Glow.h"
#include "platform/display/paint/Retained.h"

#include <QCache>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cardora {

namespace {

// Keeps far-flung or huge objects within what integer rectangles can hold.
constexpr QRectF REACH{-1e6, -1e6, 2e6, 2e6};

// A size is rounded to whole pixels when its picture is made; that much of a stretch is not a scale.
constexpr double ROUNDING_SLACK = 0.51;

QRect nearestPixels(const QRectF& rect) {
    const auto held = rect & REACH;
    return {QPoint(qRound(held.left()), qRound(held.top())),
            QPoint(qRound(held.right()) - 1, qRound(held.bottom()) - 1)};
}

QRect touchedPixels(const QRectF& rect) {
    return (rect & REACH).toAlignedRect().adjusted(-1, -1, 1, 1);
}

bool isNearlyPixelForPixel(const QTransform& transform, QSize size) {
    return transform.type() <= QTransform::TxScale &&
           std::abs(transform.m11() - 1) * size.width() <= ROUNDING_SLACK &&
           std::abs(transform.m22() - 1) * size.height() <= ROUNDING_SLACK;
}

/// A picture turned or stretched onto the screen, drawn once for its placement. The painter's way for such
/// pictures is slow and hands its rows to a pool of threads at every frame; drawn once, a picture that keeps
/// its place is then copied as it stands, and only one that moves is drawn anew.
struct Placed {
    QImage image;
    QPoint origin;
    /// What it counts for in the cache.
    qsizetype kilobytes;
};

using Placement = Retained::Placement;

// Enough for the turned cards and lights of a full table; what a running animation leaves goes first.
constexpr qsizetype MOST_PLACED_KILOBYTES = 8 * 1024;

// Beyond what a frame shows, the pictures placed most lately for the frames before: a light that blinks
// finds its picture still there when it comes back.
constexpr qsizetype SPARE_PLACED_KILOBYTES = 1024;

QCache<Placement, QImage>& placedPictures() {
    static QCache<Placement, QImage> kept(MOST_PLACED_KILOBYTES);
    return kept;
}

// How many of the pictures placed last are held on to, so that the pages of one the cache lets go of serve
// the next of its size: a picture that moves is placed anew at every frame, and fresh pages fault on first
// use.
constexpr size_t SPARE_PLACEMENTS = 4;

struct Spare {
    QImage image;
    /// Whether the cache had let go of it by the end of the frame before.
    bool wasLetGo = false;
};

std::vector<Spare>& placedLately() {
    static std::vector<Spare> lately;
    return lately;
}

// Enough for the chips that tumble across the screen and a wheel that turns.
constexpr qsizetype MOST_FRAMED_KILOBYTES = 2 * 1024;

/// The framed copies of pictures drawn turned, by the picture: one that tumbles or turns from frame to frame
/// would otherwise be framed anew in each, and its copy would differ from the frame before's.
QCache<qint64, QImage>& framedPictures() {
    static QCache<qint64, QImage> kept(MOST_FRAMED_KILOBYTES);
    return kept;
}

QImage framedCopy(const QImage& image) {
    auto& kept = framedPictures();
    if (const QImage* framed = kept.object(image.cacheKey()))
        return *framed;
    QImage framed = Bitmaps::framed(image);
    kept.insert(image.cacheKey(), new QImage(framed), std::max<qsizetype>(framed.sizeInBytes() / 1024, 1));
    return framed;
}

/// A turned picture framed in clear pixels needs no antialiasing: the smooth sampling fades its outline into
/// the frame as well, at a third of the cost. Gives the picture to draw and its transform.
std::pair<QImage, QTransform> framedIfTurned(const QImage& image, const QTransform& transform) {
    if (transform.type() <= QTransform::TxScale || Bitmaps::hasClearEdges(image))
        return {image, transform};
    return {framedCopy(image), QTransform::fromTranslate(-1, -1) * transform};
}

/// A clear picture of that size, on the pages of one placed lately that nothing shows any more if there is
/// one.
QImage clearPicture(QSize size) {
    auto& lately = placedLately();
    const auto spare = std::ranges::find_if(
        lately, [&](const Spare& spare) { return spare.image.size() == size && spare.image.isDetached(); });
    if (spare == lately.end())
        return Bitmaps::transparent(size);
    QImage image = std::move(spare->image);
    lately.erase(spare);
    image.fill(Qt::transparent);
    return image;
}

void keepLately(const QImage& image) {
    auto& lately = placedLately();
    if (lately.size() == SPARE_PLACEMENTS)
        lately.erase(lately.begin());
    lately.push_back({image});
}

// A spare serves the frame after the cache lets go of it; one that no picture of its size took by then is let
// go too, so that the table's rare placements do not keep large pages long after their pictures went.
void forgetUnusedSpares() {
    auto& lately = placedLately();
    std::erase_if(lately, [](const Spare& spare) { return spare.wasLetGo && spare.image.isDetached(); });
    for (Spare& spare : lately)
        spare.wasLetGo = spare.image.isDetached();
}

/// The placements asked for in the frame before and in this one.
struct SeenPlacements {
    QSet<Placement> before;
    QSet<Placement> now;
};

SeenPlacements& seenPlacements() {
    static SeenPlacements seen;
    return seen;
}

/// Whether the placement was asked for in the frame before, or already in this one; it is noted either way.
bool isKeptFromTheFrameBefore(const Placement& placement) {
    auto& seen = seenPlacements();
    if (seen.before.contains(placement) || seen.now.contains(placement))
        return true;
    seen.now.insert(placement);
    return false;
}

/// Nothing when the picture would be too big to keep, or when it has not kept this placement since the frame
/// before (`isMoving`): placed anew at every frame, a picture that moves would cost a copy of its whole
/// extent in each, whether or not anything shows it. A placement drawn is added to `used`.
std::optional<Placed> placedOnce(const QImage& image, const QTransform& transform, const QRectF& extent,
                                 bool& isMoving, std::vector<Placement>& used) {
    constexpr qsizetype LARGEST_KILOBYTES = MOST_PLACED_KILOBYTES / 4;
    auto& kept = placedPictures();

    const QRect pixels = touchedPixels(extent);
    const qsizetype kilobytes = qsizetype(pixels.width()) * pixels.height() * 4 / 1024;
    if (kilobytes > LARGEST_KILOBYTES)
        return std::nullopt;
    const qsizetype cost = std::max<qsizetype>(1, kilobytes);
    const Placement placement{image.cacheKey(),
                              transform * QTransform::fromTranslate(-pixels.left(), -pixels.top())};
    if (const QImage* placed = kept.object(placement)) {
        used.push_back(placement);
        return Placed{*placed, pixels.topLeft(), cost};
    }
    isMoving = !isKeptFromTheFrameBefore(placement);
    if (isMoving)
        return std::nullopt;

    QImage placed = clearPicture(pixels.size());
    QPainter painter(&placed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto [drawn, framing] = framedIfTurned(image, placement.transform);
    forEachBand(placed.rect(), [&](const QRect& band) {
        painter.resetTransform();
        painter.setClipRect(band);
        painter.setTransform(framing);
        painter.drawImage(0, 0, drawn);
    });
    painter.end();
    kept.insert(placement, new QImage(placed), cost);
    used.push_back(placement);
    keepLately(placed);
    return Placed{placed, pixels.topLeft(), cost};
}

/// Counts what makes every kept drawing stale at once: the placed pictures let go of, as at a whole repaint.
std::uint64_t forgottenPlacements = 0;

bool isUnchanged(const Retained::DrawnOn& shown) {
    const auto texture = shown.texture.lock();
    return texture && texture->revision() == shown.revision;
}

/// Whether each placement that a kept drawing shows is still kept; asked in the order of the drawing, as
/// drawing it again would, so that the cache lets go of the same ones.
bool arePlacementsKept(const std::vector<Placement>& placements) {
    auto& kept = placedPictures();
    return std::ranges::all_of(placements,
                               [&](const Placement& placement) { return kept.object(placement) != nullptr; });
}

} // namespace

Canvas::Canvas(const QRect& viewport) : _state{.clip = viewport}, _painting(DisplayObject::beginPainting()) {}

void Canvas::forgetPlacedPictures() {
    ++forgottenPlacements;
    placedPictures().clear();
    placedLately().clear();
    framedPictures().clear();
    seenPlacements() = {};
}

void Canvas::forgetRetained(DisplayObject& root) {
    root.forgetRetained();
    if (const auto* container = dynamic_cast<const Sprite*>(&root)) {
        for (const auto& child : container->children())
            forgetRetained(*child);
    }
}

qsizetype Canvas::placedKilobytes() {
    return placedPictures().totalCost();
}

void Canvas::settlePlacedPictures() const {
    // Those that this frame showed were looked up last, so the cache lets go of the others first.
    auto& kept = placedPictures();
    kept.setMaxCost(std::min(_placedKilobytes + SPARE_PLACED_KILOBYTES, MOST_PLACED_KILOBYTES));
    kept.setMaxCost(MOST_PLACED_KILOBYTES);
    forgetUnusedSpares();
    auto& seen = seenPlacements();
    seen.before = std::exchange(seen.now, {});
}

QImage Canvas::picture(DisplayObject& object, const QRect& area, QImage::Format format) {
    // A picture whose scale has just changed turns sharp at its second drawing.
    Canvas first(area);
    first._retains = false;
    first.draw(object);
    Canvas canvas(area);
    canvas._retains = false;
    canvas.draw(object);

    QImage image(area.size(), format);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-area.topLeft());
    paintCommands(painter, canvas._commands, area);
    return image;
}

void Canvas::draw(DisplayObject& object) {
    if (!object.isVisible() || object.alpha() == 0 || object.scaleX() == 0 || object.scaleY() == 0) {
        // What nothing shows need not be kept: it is drawn afresh when it shows again.
        object.forgetRetained();
        return;
    }

    const State outer = _state;
    _state.transform = object.transform() * outer.transform;
    _state.alpha *= object.alpha();
    if (object.blendMode() != BlendMode::Normal)
        _state.blendMode = object.blendMode();
    if (const auto clip = object.clipRect())
        _state.clip &= nearestPixels(_state.transform.mapRect(*clip));

    if (Retained* kept = _retains ? object.retained() : nullptr)
        drawRetaining(object, *kept);
    else
        drawNow(object);
    _state = outer;
}

void Canvas::drawNow(DisplayObject& object) {
    if (object.glow())
        drawGlowing(object);
    else if (!_state.clip.isEmpty())
        object.render(*this);
}

void Canvas::drawRetaining(DisplayObject& object, Retained& kept) {
    const Retained::Under under{_state.transform, _state.alpha, _state.blendMode, _state.clip};
    const bool isStillTrue = kept.painting != 0 && object.changedIn() < kept.painting &&
                             kept.placementsForgotten == forgottenPlacements && kept.under == under &&
                             std::ranges::all_of(kept.drawnOn, isUnchanged);
    if (isStillTrue && arePlacementsKept(kept.placements)) {
        addRuns(kept, _commands.size());
        _commands.insert(_commands.end(), kept.commands.begin(), kept.commands.end());
        _placements.insert(_placements.end(), kept.placements.begin(), kept.placements.end());
        _drawnOn.insert(_drawnOn.end(), kept.drawnOn.begin(), kept.drawnOn.end());
        _placedKilobytes += kept.placedKilobytes;
        return;
    }
    const std::size_t firstCommand = _commands.size();
    const std::size_t firstPlacement = _placements.size();
    const std::size_t firstDrawnOn = _drawnOn.size();
    const std::size_t firstRun = _runs.size();
    const qsizetype kilobytesBefore = _placedKilobytes;
    const bool wasSettled = std::exchange(_isSettled, true);
    drawNow(object);
    kept.under = under;
    kept.commands.assign(_commands.begin() + std::ptrdiff_t(firstCommand), _commands.end());
    kept.runs.assign(_runs.begin() + std::ptrdiff_t(firstRun), _runs.end());
    for (KeptRun& run : kept.runs)
        run.first -= firstCommand;
    kept.placements.assign(_placements.begin() + std::ptrdiff_t(firstPlacement), _placements.end());
    kept.drawnOn.assign(_drawnOn.begin() + std::ptrdiff_t(firstDrawnOn), _drawnOn.end());
    kept.placedKilobytes = _placedKilobytes - kilobytesBefore;
    kept.placementsForgotten = forgottenPlacements;
    // A picture still on its way to its placement is drawn otherwise in the next frame.
    kept.painting = _isSettled ? _painting : 0;
    _isSettled = wasSettled && _isSettled;
    if (kept.painting != 0 && !kept.commands.empty())
        _runs.push_back({&kept, kept.painting, firstCommand, kept.commands.size()});
}

void Canvas::addRuns(const Retained& kept, std::size_t first) {
    if (kept.commands.empty())
        return;
    _runs.push_back({&kept, kept.painting, first, kept.commands.size()});
    for (KeptRun run : kept.runs) {
        run.first += first;
        _runs.push_back(run);
    }
}

void Canvas::drawGlowing(DisplayObject& object) {
    const auto first = std::ssize(_commands);
    const std::size_t firstRun = _runs.size();
    object.render(*this);
    auto halo = object.glow()->around(std::span(_commands).subspan(first));
    halo.area &= _state.clip;
    if (halo.area.isEmpty())
        return;
    _commands.insert(_commands.begin() + first, std::move(halo));
    // The halo lies beneath all that the object drew.
    for (KeptRun& run : std::span(_runs).subspan(firstRun))
        ++run.first;
}

void Canvas::showsDrawnOn(const Ref<const Texture>& texture) {
    _drawnOn.push_back({texture, texture->revision()});
}

void Canvas::drawImage(const QImage& image, const QRectF& target) {
    if (image.isNull() || target.isEmpty())
        return;
    drawImage(image, QTransform(target.width() / image.width(), 0, 0, target.height() / image.height(),
                                target.x(), target.y()));
}

void Canvas::drawImage(const QImage& image, const QTransform& placement, double alpha) {
    if (image.isNull())
        return;
    const auto transform = placement * _state.transform;
    const auto extent = transform.mapRect(QRectF(image.rect()));
    if (!extent.intersects(_state.clip))
        return;

    if (isNearlyPixelForPixel(transform, image.size())) {
        const QPoint origin(qRound(transform.dx()), qRound(transform.dy()));
        const auto snapped = QTransform::fromTranslate(origin.x(), origin.y());
        record({.image = image, .transform = snapped, .alpha = alpha}, {origin, image.size()});
    } else if (bool isMoving = false;
               const auto placed = placedOnce(image, transform, extent, isMoving, _placements)) {
        _placedKilobytes += placed->kilobytes;
        const auto snapped = QTransform::fromTranslate(placed->origin.x(), placed->origin.y());
        record({.image = placed->image, .transform = snapped, .alpha = alpha},
               {placed->origin, placed->image.size()});
    } else {
        // Drawn by the painter where the frame is painted, if anywhere; one that has come to rest is placed
        // in the next frame.
        _isSettled = _isSettled && !isMoving;
        const auto [drawn, framing] = framedIfTurned(image, transform);
        record({.image = drawn, .transform = framing, .alpha = alpha}, touchedPixels(extent));
    }
}

void Canvas::fillRect(const QRectF& rect, Color color) {
    const auto transform =
        QTransform(rect.width(), 0, 0, rect.height(), rect.x(), rect.y()) * _state.transform;
    const auto extent = _state.transform.mapRect(rect);
    const bool isUpright = transform.type() <= QTransform::TxScale;
    record({.color = color, .transform = transform},
           isUpright ? nearestPixels(extent) : touchedPixels(extent));
}

void Canvas::drawPart(const QImage& image, const QRect& part, QSize whole, const QRectF& target,
                      Color color) {
    const QTransform toTarget(target.width() / whole.width(), 0, 0, target.height() / whole.height(),
                              target.x(), target.y());
    const auto transform = toTarget * _state.transform;
    if (!isNearlyPixelForPixel(transform, whole)) {
        if (image.isNull())
            fillRect(toTarget.mapRect(QRectF(part)), color);
        else
            drawImage(image, QTransform::fromTranslate(part.x(), part.y()) * toTarget);
        return;
    }
    const QPoint origin = QPoint(qRound(transform.dx()), qRound(transform.dy())) + part.topLeft();
    const QRect area(origin, part.size());
    if (image.isNull())
        record({.color = color,
                .transform = QTransform(area.width(), 0, 0, area.height(), origin.x(), origin.y())},
               area);
    else
        record({.image = image, .transform = QTransform::fromTranslate(origin.x(), origin.y())}, area);
}

QSizeF Canvas::exactPixelSize(QSizeF size) const {
    const auto& matrix = _state.transform;
    return {size.width() * std::hypot(matrix.m11(), matrix.m12()),
            size.height() * std::hypot(matrix.m21(), matrix.m22())};
}

QSize Canvas::pixelSize(QSizeF size) const {
    const auto pixels = [](double length) { return qRound(std::clamp(length, 1.0, REACH.right())); };
    const QSizeF exact = exactPixelSize(size);
    return {pixels(exact.width()), pixels(exact.height())};
}

bool Canvas::isInView(const QRectF& rect) const {
    return _state.transform.mapRect(rect).intersects(_state.clip);
}

bool Canvas::isUpright() const {
    return _state.transform.type() <= QTransform::TxScale && _state.transform.m11() > 0 &&
           _state.transform.m22() > 0;
}

void Canvas::record(DrawCommand command, const QRect& extent) {
    command.area = extent & _state.clip;
    command.alpha *= _state.alpha;
    command.blendMode = _state.blendMode;
    if (!extent.isEmpty() && !command.area.isEmpty())
        _commands.push_back(std::move(command));
}

} // namespace cardora
