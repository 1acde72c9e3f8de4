#include "platform/display/paint/PictureParts.h"

#include <QCache>

#include <algorithm>
#include <cstring>
#include <ranges>
#include <span>

namespace cardora {

namespace {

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

} // namespace

bool roundsByRuns(const DrawCommand& command) {
    if (!command.image.isNull())
        return command.transform.type() > QTransform::TxTranslate;
    return command.transform.type() > QTransform::TxScale || command.alpha < 1 ||
           command.blendMode != BlendMode::Normal;
}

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

// Its parts are those of `differingParts`, on the screen.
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

} // namespace cardora
