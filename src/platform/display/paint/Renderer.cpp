#include "platform/display/paint/Renderer.h"

#include "platform/core/Beside.h"
#include "platform/core/Heap.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Bands.h"
#include "platform/display/paint/Canvas.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <ranges>
#include <span>

namespace cardora {

namespace {

// Painting one more rectangle costs about as much as this many pixels.
constexpr qint64 RECT_OVERHEAD = 4096;

// A rectangle of fewer pixels is painted a band after another on this thread: waking others would cost more
// than they save, and the table's frames would keep a core's share of them awake.
constexpr qint64 SIDE_BY_SIDE_PIXELS = 256 * 1024;

qint64 pixelsOf(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// Keeps the rectangles apart, joining those that are cheaper to paint as one. What overlaps one that is not
// worth joining is cut away: strips on either side of a pop-up that a small change touches both are not
// joined across all that the pop-up hides.
void addDamage(std::vector<QRect>& damage, QRect rect) {
    const auto isWorthJoining = [&](const QRect& other) {
        return pixelsOf(other | rect) <=
               pixelsOf(other) + pixelsOf(rect) - pixelsOf(other & rect) + RECT_OVERHEAD;
    };
    for (auto found = std::ranges::find_if(damage, isWorthJoining); found != damage.end();
         found = std::ranges::find_if(damage, isWorthJoining)) {
        rect |= *found;
        damage.erase(found);
    }
    QRegion apart(rect);
    for (const QRect& other : damage) {
        if (other.intersects(rect))
            apart -= other;
    }
    damage.insert(damage.end(), apart.begin(), apart.end());
}

// A picture is looked at in groups of this many columns, counted from the screen's columns that are a
// multiple of it: the parts of it to paint are few, and cut where the painter's blending of a row, some
// pixels at a time, begins a group anyway.
constexpr int BLEND_GROUP_COLUMNS = 16;

/// Past so many parts a picture is painted whole: the rectangles to paint are joined one by one.
constexpr std::size_t MOST_PARTS = 12;

/// Runs of groups of columns, first and last group of each.
using GroupRuns = std::vector<std::pair<int, int>>;

using Row = std::span<const QRgb>;

Row rowOf(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), std::size_t(image.width())};
}

/// The parts of a picture of `size` that lie at the screen's column `left` in which something is marked: the
/// smallest rectangle that holds every marked pixel, less its rows in which nothing is and, in the others,
/// less the groups of columns in which nothing is (`BLEND_GROUP_COLUMNS`). `span(y)` gives the first and last
/// column marked in row `y`, if any, and `isMarked(y, begin, end)` whether any is among its columns from
/// `begin` up to `end`.
template <class Span, class IsMarked>
std::vector<QRect> markedParts(QSize size, int left, const Span& span, const IsMarked& isMarked) {
    // How far into its group the picture's first column lies.
    const int lead = ((left % BLEND_GROUP_COLUMNS) + BLEND_GROUP_COLUMNS) % BLEND_GROUP_COLUMNS;
    const auto groupAt = [&](int x) { return (x + lead) / BLEND_GROUP_COLUMNS; };
    const auto groupLeft = [&](int group) { return std::max(0, group * BLEND_GROUP_COLUMNS - lead); };
    const auto groupRight = [&](int group) {
        return std::min(size.width(), (group + 1) * BLEND_GROUP_COLUMNS - lead) - 1;
    };

    struct Band {
        int top;
        int bottom;
        GroupRuns runs;
    };
    std::vector<Band> bands;
    QRect marked;
    for (int y = 0; y < size.height(); ++y) {
        const std::optional<std::pair<int, int>> columns = span(y);
        if (!columns)
            continue;
        const auto [leftmost, rightmost] = *columns;
        marked |= QRect(QPoint(leftmost, y), QPoint(rightmost, y));

        GroupRuns runs;
        for (int group = groupAt(leftmost); group <= groupAt(rightmost); ++group) {
            if (!isMarked(y, std::max(groupLeft(group), leftmost),
                          std::min(groupRight(group), rightmost) + 1))
                continue;
            if (!runs.empty() && runs.back().second == group - 1)
                runs.back().second = group;
            else
                runs.emplace_back(group, group);
        }
        if (!bands.empty() && bands.back().bottom == y - 1 && bands.back().runs == runs)
            bands.back().bottom = y;
        else
            bands.push_back({y, y, std::move(runs)});
    }

    std::size_t count = 0;
    for (const Band& band : bands)
        count += band.runs.size();
    if (count > MOST_PARTS)
        return {marked};
    // The parts' outer edges are those of the whole rectangle, as when all of it is painted.
    std::vector<QRect> parts;
    for (const Band& band : bands) {
        for (const auto& [firstGroup, lastGroup] : band.runs)
            parts.push_back(
                QRect(QPoint(groupLeft(firstGroup), band.top), QPoint(groupRight(lastGroup), band.bottom)) &
                marked);
    }
    return parts;
}

// Rows are compared this many pixels at a time, which the library compares by the vector, before the pixel
// that differs is looked for among them.
constexpr std::size_t COMPARED_PIXELS = 16;

bool isAlike(Row one, Row other, std::size_t from, std::size_t count) {
    return std::memcmp(one.data() + from, other.data() + from, count * sizeof(QRgb)) == 0;
}

/// The first and the last column in which two rows of one length differ, if any.
std::optional<std::pair<int, int>> differingColumns(Row one, Row other) {
    std::size_t from = 0;
    while (from < one.size() && isAlike(one, other, from, std::min(COMPARED_PIXELS, one.size() - from)))
        from += COMPARED_PIXELS;
    if (from >= one.size())
        return std::nullopt;
    while (one[from] == other[from])
        ++from;
    std::size_t end = one.size();
    while (end - from > COMPARED_PIXELS && isAlike(one, other, end - COMPARED_PIXELS, COMPARED_PIXELS))
        end -= COMPARED_PIXELS;
    while (one[end - 1] == other[end - 1])
        --end;
    return std::pair(int(from), int(end) - 1);
}

/// Where two pictures of one size and format that lie at the screen's column `left` differ, in their own
/// pixels (`markedParts`). Nothing when they are alike.
std::vector<QRect> differingParts(const QImage& first, const QImage& second, int left) {
    const auto span = [&](int y) { return differingColumns(rowOf(first, y), rowOf(second, y)); };
    const auto differs = [&](int y, int begin, int end) {
        const Row one = rowOf(first, y);
        return !std::equal(one.begin() + begin, one.begin() + end, rowOf(second, y).begin() + begin);
    };
    return markedParts(first.size(), left, span, differs);
}

bool isBlank(QRgb pixel) {
    return pixel == 0;
}

/// Where a picture that lies at the screen's column `left` paints anything at all, in its own pixels
/// (`markedParts`): a pixel with nothing in it leaves the screen as it was, whatever the blending.
std::vector<QRect> paintedParts(const QImage& image, int left) {
    const auto span = [&](int y) -> std::optional<std::pair<int, int>> {
        const Row row = rowOf(image, y);
        const auto from = std::ranges::find_if_not(row, isBlank);
        if (from == row.end())
            return std::nullopt;
        const auto to = std::ranges::find_if_not(row | std::views::reverse, isBlank);
        return std::pair(int(from - row.begin()), int(row.rend() - to) - 1);
    };
    const auto paints = [&](int y, int begin, int end) {
        const Row row = rowOf(image, y);
        return !std::all_of(row.begin() + begin, row.begin() + end, isBlank);
    };
    return markedParts(image.size(), left, span, paints);
}

// The painted parts of the pictures drawn lately, by picture and where it lies within its groups of columns.
constexpr int PAINTED_PARTS_KEPT = 1024;

/// Whether the painter paints the command's pixels otherwise at the ends of a run than in its middle: a
/// picture turned or stretched, which it samples, or a fill that it blends.
bool roundsByRuns(const DrawCommand& command) {
    if (!command.image.isNull())
        return command.transform.type() > QTransform::TxTranslate;
    return command.transform.type() > QTransform::TxScale || command.alpha < 1 ||
           command.blendMode != BlendMode::Normal;
}

/// Where a command paints anything: of a picture drawn pixel for pixel only its painted parts, as a frame
/// round a seat whose middle is clear, which comes and fades.
std::vector<QRect> partsOf(const DrawCommand& command) {
    const bool isLookedInto = !command.image.isNull() && command.image.hasAlphaChannel() &&
                              command.image.depth() == 32 &&
                              command.transform.type() <= QTransform::TxTranslate;
    if (!isLookedInto)
        return {command.area};
    static QCache<std::pair<qint64, int>, std::vector<QRect>> kept(PAINTED_PARTS_KEPT);
    const QPoint origin(qRound(command.transform.dx()), qRound(command.transform.dy()));
    const std::pair key(command.image.cacheKey(),
                        ((origin.x() % BLEND_GROUP_COLUMNS) + BLEND_GROUP_COLUMNS) % BLEND_GROUP_COLUMNS);
    std::vector<QRect>* parts = kept.object(key);
    if (!parts) {
        parts = new std::vector<QRect>(paintedParts(command.image, origin.x()));
        kept.insert(key, parts);
    }
    std::vector<QRect> shown;
    for (const QRect& part : *parts) {
        if (const QRect onScreen = part.translated(origin) & command.area; !onScreen.isEmpty())
            shown.push_back(onScreen);
    }
    return shown;
}

/// Where `after` paints otherwise than `before` when it is the same picture edited in place, as a countdown's
/// frame that is rubbed out a little in each frame: nothing else about it may have changed. Its parts are
/// those of `differingParts`, on the screen.
std::optional<std::vector<QRect>> changedInPlace(const DrawCommand& before, const DrawCommand& after) {
    const bool isEditedInPlace =
        !before.image.isNull() && !after.image.isNull() && before.image.size() == after.image.size() &&
        before.image.format() == after.image.format() && after.image.depth() == 32 &&
        before.transform == after.transform && after.transform.type() <= QTransform::TxTranslate &&
        before.alpha == after.alpha && before.blendMode == after.blendMode && before.area == after.area;
    if (!isEditedInPlace)
        return std::nullopt;
    const QPoint origin(qRound(after.transform.dx()), qRound(after.transform.dy()));
    std::vector<QRect> parts;
    for (const QRect& part : differingParts(before.image, after.image, origin.x())) {
        if (const QRect shown = part.translated(origin) & after.area; !shown.isEmpty())
            parts.push_back(shown);
    }
    return parts;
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

/// A frame's commands, and the runs of them that containers' kept drawings gave.
struct Frame {
    std::span<const DrawCommand> commands;
    std::span<const KeptRun> runs;
};

/// Commands that both frames have, one for one, in the same order.
struct SameRun {
    std::size_t before;
    std::size_t after;
    std::size_t count;
};

/// The runs of `after` that a kept drawing gave which `before` shows too, the outermost first and in the
/// order of both frames: neither is drawn again nor compared.
std::vector<SameRun> sameRuns(const Frame& before, const Frame& after) {
    const auto key = [](const KeptRun& run) { return std::pair(run.kept, run.painting); };
    std::vector<KeptRun> shown(before.runs.begin(), before.runs.end());
    std::erase_if(shown, [&](const KeptRun& run) { return run.first + run.count > before.commands.size(); });
    std::ranges::sort(shown, {}, key);
    std::vector<KeptRun> given(after.runs.begin(), after.runs.end());
    std::ranges::sort(given, [](const KeptRun& one, const KeptRun& other) {
        return std::pair(one.first, other.count) < std::pair(other.first, one.count);
    });

    std::vector<SameRun> same;
    std::size_t afterEnd = 0;
    std::size_t beforeEnd = 0;
    for (const KeptRun& run : given) {
        if (run.first < afterEnd || run.first + run.count > after.commands.size())
            continue;
        const auto found = std::ranges::lower_bound(shown, key(run), {}, key);
        if (found == shown.end() || key(*found) != key(run) || found->count != run.count ||
            found->first < beforeEnd)
            continue;
        same.push_back({found->first, run.first, run.count});
        afterEnd = run.first + run.count;
        beforeEnd = found->first + run.count;
    }
    return same;
}

// Commands that are in both frames, in the same order, need no painting; a picture edited in place needs it
// only where it changed; all others need it, but where a cover hides them in both frames.
std::vector<QRect> damageBetween(const Frame& beforeFrame, const Frame& afterFrame) {
    const auto before = beforeFrame.commands;
    const auto after = afterFrame.commands;
    const std::vector<SameRun> same = sameRuns(beforeFrame, afterFrame);
    // Only the commands between those runs are looked for one by one.
    std::vector<std::pair<std::size_t, std::size_t>> placesBefore;
    for (std::size_t place = 0, run = 0; place < before.size(); ++place) {
        if (run < same.size() && place == same[run].before)
            place += same[run++].count - 1;
        else
            placesBefore.emplace_back(before[place].fingerprint(), place);
    }
    std::ranges::sort(placesBefore);

    // The painter samples a turned or stretched picture in runs of pixels whose ends round otherwise than
    // their middles, so a change is painted in parts only where no such picture lies.
    std::optional<std::vector<QRect>> rounding;
    const auto isRounded = [&](const QRect& whole) {
        if (!rounding) {
            rounding.emplace();
            for (const auto frame : {before, after}) {
                for (const DrawCommand& command : frame) {
                    if (roundsByRuns(command))
                        rounding->push_back(command.area);
                }
            }
        }
        return std::ranges::any_of(*rounding, [&](const QRect& area) { return area.intersects(whole); });
    };
    std::vector<Change> changes;
    const auto addChange = [&](const std::vector<QRect>& parts, const QRect& whole, bool isBefore,
                               std::size_t place) {
        const bool isCut = parts.size() != 1 || parts.front() != whole;
        if (isCut && isRounded(whole))
            return changes.push_back({whole, isBefore, place});
        for (const QRect& part : parts)
            changes.push_back({part, isBefore, place});
    };
    // The commands found in both frames, as places before and after.
    std::vector<std::pair<std::size_t, std::size_t>> matched;
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            addChange(partsOf(before[next]), before[next].area, true, next);
    };
    std::size_t run = 0;
    for (std::size_t place = 0; place < after.size(); ++place) {
        if (run < same.size() && place == same[run].after) {
            dropUpTo(same[run].before);
            for (std::size_t offset = 0; offset < same[run].count; ++offset)
                matched.emplace_back(next + offset, place + offset);
            next += same[run].count;
            place += same[run++].count - 1;
            continue;
        }
        // What lies before the next run that both frames show.
        const std::size_t end = run < same.size() ? same[run].before : before.size();
        const DrawCommand& command = after[place];
        const auto match = std::ranges::lower_bound(placesBefore, std::pair(command.fingerprint(), next));
        if (match != placesBefore.end() && match->second >= next && match->second < end &&
            before[match->second] == command) {
            dropUpTo(match->second);
            matched.emplace_back(next, place);
            ++next;
        } else if (const auto changed = next < end ? changedInPlace(before[next], command) : std::nullopt) {
            if (!changed->empty()) {
                const QRect whole = std::accumulate(changed->begin(), changed->end(), QRect(), std::bit_or());
                addChange(*changed, whole, false, place);
            }
            ++next;
        } else {
            addChange(partsOf(command), command.area, false, place);
        }
    }
    dropUpTo(before.size());
    if (changes.empty())
        return {};

    // Only a command over some change can hide it.
    const QRect reach =
        std::accumulate(changes.begin(), changes.end(), QRect(),
                        [](const QRect& sum, const Change& change) { return sum | change.area; });
    std::vector<Cover> covers;
    for (const auto& [placeBefore, placeAfter] : matched) {
        const DrawCommand& command = after[placeAfter];
        if (!command.area.intersects(reach))
            continue;
        if (const QRect opaque = command.opaqueArea(); !opaque.isEmpty())
            covers.push_back({placeBefore, placeAfter, opaque});
    }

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
    if (shadeBefore)
        changed = regionOf(damageBetween({std::span(shown).subspan(*shadeBefore)}, {above}));
    QRegion hidden;
    QRegion hiddenSoon;
    for (const DrawCommand& command : above.subspan(1)) {
        if (!shadeBefore)
            changed += command.area;
        hidden += command.opaqueArea();
        hiddenSoon += coverToBe(command);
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

void Renderer::paintInBands(QPainter& painter, const QRect& rect) {
    const auto screen = paintedPixels(painter);
    const int bands = (rect.height() + BAND_ROWS - 1) / BAND_ROWS;
    if (!screen || !screen->holds(rect) || bands < 2 || pixelsOf(rect) < SIDE_BY_SIDE_PIXELS)
        return forEachBand(rect, [&](const QRect& band) { paint(painter, band); });

    // Each band is painted by a painter of its own, on a picture of its own rows of the screen.
    const Pass whole = beginPass(painter, rect);
    std::vector<std::pair<QRect, Pass>> passes;
    forEachBand(rect, [&](const QRect& band) {
        passes.emplace_back(band, Pass{whole.overScreen & band, whole.overBackdrop & band});
    });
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
