#include "platform/display/paint/Renderer.h"

#include "platform/core/Beside.h"
#include "platform/core/Heap.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Bands.h"
#include "platform/display/paint/Canvas.h"
#include "platform/display/paint/Damage.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>

namespace cardora {

namespace {

// A rectangle of fewer pixels is painted a band after another on this thread: waking others would cost more
// than they save, and the table's frames would keep a core's share of them awake.
constexpr qint64 SIDE_BY_SIDE_PIXELS = 256 * 1024;

qint64 pixelsOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

QRegion regionOf(const std::vector<QRect>& rects) {
    QRegion region;
    for (const QRect& rect : rects)
        region += rect;
    return region;
}

qint64 pixelsOf(const QRegion& region) {
    qint64 pixels = 0;
    for (const QRect& rect : region)
        pixels += pixelsOf(rect);
    return pixels;
}

// A fill of the whole screen that lets what lies beneath show through, dimmed.
bool isShade(const DrawCommand& command, const QRect& viewport) {
    return command.image.isNull() && command.alpha < 1 && command.blendMode == BlendMode::Normal &&
           command.area == viewport && command.transform.type() <= QTransform::TxScale;
}

/// Where the topmost shade is among the commands.
std::optional<std::size_t> findShade(const std::vector<DrawCommand>& commands, const QRect& viewport) {
    const auto shade = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const DrawCommand& command) { return isShade(command, viewport); });
    return shade == commands.rend() ? std::nullopt
                                    : std::optional(std::size_t(std::distance(shade, commands.rend()) - 1));
}

/// Whether the shade of the frame before and that of this one are one shade at another strength.
bool isFading(const DrawCommand& before, const DrawCommand& now) {
    return before.color == now.color && before.alpha != now.alpha;
}

/// Where a command hides what lies beneath it once it is shown at full strength, as a panel that fades in.
QRect coverToBe(const DrawCommand& command) {
    DrawCommand shown = command;
    shown.alpha = 1;
    return shown.opaqueArea();
}

/// How a kept picture of `before` becomes one of `after`: painted with all of `after` in `whole`, and with
/// its commands from `firstOver` on alone in `over`.
struct CatchingUp {
    QRegion whole;
    QRegion over;
    std::size_t firstOver = 0;
};

// Commands laid on top of all that was there, as a tip that comes up beneath a pop-up with a shade of its
// own, need only be painted over what is kept: what lies beneath them is already in its pixels.
CatchingUp catchingUp(std::span<const DrawCommand> before, std::span<const DrawCommand> after) {
    CatchingUp anew{.whole = regionOf(damageBetween({before}, {after})), .firstOver = after.size()};
    if (after.size() <= before.size())
        return anew;
    CatchingUp topped{.whole = regionOf(damageBetween({before}, {after.first(before.size())})),
                      .firstOver = before.size()};
    for (const DrawCommand& command : after.subspan(before.size()))
        topped.over += command.area;
    return pixelsOf(topped.whole) <= pixelsOf(anew.whole) ? topped : anew;
}

/// The picture that a painter paints on pixel for pixel, and where its coordinates lie in it.
struct PaintedPixels {
    const QImage* image;
    QPoint offset;

    [[nodiscard]] bool holds(const QRect& rect) const {
        return image->rect().contains(rect.translated(offset));
    }
};

/// Nothing where the painter's pixels cannot be read, as on the GPU or on a screen that scales.
std::optional<PaintedPixels> paintedPixels(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return std::nullopt;
    const QTransform toDevice = painter.deviceTransform();
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    if (toDevice.type() > QTransform::TxTranslate || QPointF(offset) != QPointF(toDevice.dx(), toDevice.dy()))
        return std::nullopt;
    const auto* image = static_cast<const QImage*>(engine->paintDevice());
    if (image->depth() != 32)
        return std::nullopt;
    return PaintedPixels{image, offset};
}

/// The same where the backdrop's squares can be copied to and from its pixels.
std::optional<PaintedPixels> copyablePixels(QPainter& painter) {
    auto pixels = paintedPixels(painter);
    return pixels && Backdrop::canCopy(*pixels->image) ? pixels : std::nullopt;
}

} // namespace

// A screen that is left is pictured for its fade before the next frame: the copy beneath a shade over it
// goes first.
Renderer::Renderer() {
    stage().repaintingWhole.add({this, &Renderer::forgetBackdrop});
}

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
    const auto runsBefore = std::exchange(_runs, canvas.takeRuns());
    keepBackdrop(viewport, before, runsBefore);
    auto damage = isWhole ? std::vector{viewport} : damageBetween({before, runsBefore}, {_commands, _runs});
    _unpainted += regionOf(damage);
    return damage;
}

void Renderer::forgetLastFrame() {
    _commands.clear();
    _runs.clear();
    Canvas::forgetRetained(stage());
    Canvas::forgetRetained(stage().overlay());
    forgetBackdrop();
    Canvas::forgetPlacedPictures();
    Texture::trimAll();
    // What the screen that was left let go would lie idle in the heap beneath the next screen's pictures.
    Heap::giveBackIdlePages();
}

void Renderer::forgetBackdrop() {
    _shade.reset();
    _backdrop.reset();
    _beneath.clear();
    _staleBackdrop = {};
    _backdropOnScreen = {};
    _screenShowsBeneath = {};
}

void Renderer::keepBackdrop(const QRect& viewport, const std::vector<DrawCommand>& shown,
                            const std::vector<KeptRun>& runsBefore) {
    auto shadeBefore = std::exchange(_shade, findShade(_commands, viewport));
    if (!_shade)
        return forgetBackdrop();
    if (_backdrop.size() != viewport.size()) {
        const auto shade = _shade;
        forgetBackdrop();
        _shade = shade;
        shadeBefore.reset();
        _backdrop.reset(viewport.size());
    }

    // The shade itself stays out, so that a shade that fades costs no repainting of all that it dims.
    std::vector<DrawCommand> beneath(_commands.begin(), _commands.begin() + std::ptrdiff_t(*_shade));
    const auto above = std::span(_commands).subspan(*_shade);
    // What the screen was to give and has not painted yet lags like any change.
    _staleBackdrop += std::exchange(_backdropOnScreen, {});
    // The screen shows the frame before, which is what now lies beneath the shade but where that changed or
    // is still to be painted: what comes over it there needs nothing else beneath it.
    const QRegion unlikeScreen =
        (_unpainted + regionOf(damageBetween({shown, runsBefore}, {beneath, _runs}))) & viewport;
    _screenShowsBeneath = QRegion(viewport) - unlikeScreen;

    // The backdrop is kept where the shade or what lies above it changes and lets what is beneath show, as
    // round a pop-up that turns or moves; not beneath a panel that is still fading in, which soon hides all
    // that is there, nor where a panel hides it now.
    QRegion changed;
    QRegion overShade;
    QRegion hidden;
    QRegion hiddenSoon;
    for (const DrawCommand& command : above.subspan(1)) {
        overShade += command.area;
        hidden += command.opaqueArea();
        hiddenSoon += coverToBe(command);
    }
    if (shadeBefore) {
        const auto shownBefore = std::span(shown).subspan(*shadeBefore);
        changed = regionOf(damageBetween({shownBefore}, {above})) &
                  (isFading(shownBefore.front(), above.front()) ? QRegion(viewport) : overShade);
    } else {
        changed = overShade;
    }
    const QRegion added = _backdrop.keep(changed - hiddenSoon);
    _backdrop.drop(hidden);
    const QRegion& kept = _backdrop.kept();

    auto caught = catchingUp(_beneath, beneath);
    caught.whole = (caught.whole + _staleBackdrop + added) & kept;
    caught.over &= kept;
    if (pixelsOf(unlikeScreen & kept) < pixelsOf(caught.whole)) {
        caught = {.whole = unlikeScreen & kept, .firstOver = beneath.size()};
        _backdropOnScreen = kept - unlikeScreen;
    }
    caught.over -= caught.whole;
    // What the pop-ups above the shade hide need not be painted until they stop hiding it.
    _staleBackdrop = (caught.whole + caught.over) & hidden;
    const auto paintIn = [this](const QRegion& region, std::span<const DrawCommand> commands) {
        _backdrop.paintInto(
            region, [&](QPainter& painter, const QRect& part) { paintCommands(painter, commands, part); });
    };
    paintIn(caught.whole - hidden, beneath);
    paintIn(caught.over - hidden, std::span(beneath).subspan(caught.firstOver));
    _beneath = std::move(beneath);
}

void Renderer::takeBackdropFromScreen(QPainter& painter, const QRect& rect) {
    const QRegion due = _backdropOnScreen & rect;
    if (due.isEmpty())
        return;
    _backdropOnScreen -= rect;
    const auto screen = copyablePixels(painter);
    const QRegion onScreen = screen ? due & screen->image->rect().translated(-screen->offset) : QRegion();
    if (screen)
        _backdrop.copyFrom(*screen->image, screen->offset, onScreen);
    _backdrop.paintInto(due - onScreen, [&](QPainter& backdrop, const QRect& part) {
        paintCommands(backdrop, _beneath, part);
    });
}

void Renderer::paint(QPainter& painter, const QRect& rect) {
    paintPass(painter, rect, beginPass(painter, rect));
}

Renderer::Pass Renderer::beginPass(QPainter& painter, const QRect& rect) {
    _unpainted -= rect;
    if (!_shade)
        return {};
    takeBackdropFromScreen(painter, rect);
    // What lies beneath the shade is left as the screen shows it, drawn from the backdrop where that keeps
    // it, and painted elsewhere.
    Pass pass;
    pass.overScreen = paintedPixels(painter) ? _screenShowsBeneath & rect : QRegion();
    pass.overBackdrop = (_backdrop.kept() & rect) - pass.overScreen;
    _screenShowsBeneath -= rect;
    return pass;
}

void Renderer::paintPass(QPainter& painter, const QRect& rect, const Pass& pass) const {
    if (!_shade)
        return paintCommands(painter, _commands, rect);
    const auto above = std::span(_commands).subspan(*_shade);
    const bool isHidden =
        std::ranges::any_of(above, [&](const DrawCommand& command) { return command.covers(rect); });
    if (!isHidden) {
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Copied row by row where it can be: a painter's drawing of each square costs more than its pixels.
        const auto screen = copyablePixels(painter);
        for (const QRect& part : pass.overBackdrop) {
            if (screen && screen->holds(part))
                _backdrop.copyTo(*screen->image, screen->offset, part);
            else
                _backdrop.drawOn(painter, part);
        }
        for (const QRect& part : QRegion(rect) - pass.overScreen - pass.overBackdrop)
            paintCommands(painter, _beneath, part);
    }
    // Then all from the shade up is painted over it at once.
    paintCommands(painter, above, rect);
}

void Renderer::paintInBands(QPainter& painter, std::span<const QRect> rects) {
    const auto screen = paintedPixels(painter);
    qint64 pixels = 0;
    int bands = 0;
    for (const QRect& rect : rects) {
        pixels += pixelsOf(rect);
        bands += (rect.height() + BAND_ROWS - 1) / BAND_ROWS;
    }
    const bool isSideBySide =
        screen && bands >= 2 && pixels >= SIDE_BY_SIDE_PIXELS &&
        std::ranges::all_of(rects, [&](const QRect& rect) { return screen->holds(rect); });
    if (!isSideBySide) {
        for (const QRect& rect : rects)
            forEachBand(rect, [&](const QRect& band) { paint(painter, band); });
        return;
    }

    // Each band is painted by a painter of its own, on a picture of its own rows of the screen; the
    // rectangles do not overlap, so neither do the pixels that two bands of the same rows paint.
    std::vector<std::pair<QRect, Pass>> passes;
    for (const QRect& rect : rects) {
        const Pass whole = beginPass(painter, rect);
        forEachBand(rect, [&](const QRect& band) {
            passes.emplace_back(band, Pass{whole.overScreen & band, whole.overBackdrop & band});
        });
    }
    const QImage& image = *screen->image;
    beside::sideBySide(int(passes.size()), [&](int index) {
        const auto& [band, pass] = passes[std::size_t(index)];
        const int top = band.top() + screen->offset.y();
        // The painter paints these very pixels, whether or not another picture shares them.
        QImage rows(const_cast<uchar*>(image.constScanLine(top)), image.width(), band.height(),
                    image.bytesPerLine(), image.format());
        QPainter bandPainter(&rows);
        bandPainter.translate(screen->offset.x(), screen->offset.y() - top);
        paintPass(bandPainter, band, pass);
    });
}

} // namespace cardora
