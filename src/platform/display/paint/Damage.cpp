#include "platform/display/paint/Damage.h"

#include "platform/display/paint/PictureParts.h"

#include <QRegion>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace cardora {

namespace {

// Painting one more rectangle costs about as much as this many pixels.
constexpr qint64 RECT_OVERHEAD = 4096;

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

/// Commands that both frames have, one for one, in the same order.
struct SameRun {
    std::size_t before;
    std::size_t after;
    std::size_t count;
};

/// The runs of `after` that a kept drawing gave which `before` shows too, the outermost first and in the
/// order of both frames: neither is drawn again nor compared.
std::vector<SameRun> sameRuns(const DrawnFrame& before, const DrawnFrame& after) {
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

/// Goes through two frames' commands side by side, in the order both paint them, matching those of `before`
/// that `after` shows again and keeping what either paints alone as changes.
class Comparison {
public:
    Comparison(const DrawnFrame& before, const DrawnFrame& after);

    /// Where the changes show in either frame.
    [[nodiscard]] std::vector<QRect> damage() const;

private:
    /// Takes the commands of a run that both frames show as matched, and gives its length.
    std::size_t takeSameRun(const SameRun& run);
    /// Matches the command of `after` at `place` with one of `before` up to `end`, or keeps it as a change.
    void compareAt(std::size_t place, std::size_t end);
    /// Keeps the commands of `before` from the next one up to `end` as changes, as `after` shows none of
    /// them.
    void dropUpTo(std::size_t end);
    void addChange(const std::vector<QRect>& parts, const QRect& whole, bool isBefore, std::size_t place);
    [[nodiscard]] bool isRounded(const QRect& whole);
    /// The commands found in both frames that can hide some change.
    [[nodiscard]] std::vector<Cover> covers() const;

    std::span<const DrawCommand> _before;
    std::span<const DrawCommand> _after;
    std::vector<SameRun> _same;
    /// The commands of `before` between those runs, by fingerprint and place: only they are looked for one
    /// by one.
    std::vector<std::pair<std::size_t, std::size_t>> _placesBefore;
    /// Where a command lies that rounds by runs, in either frame, gathered when first asked for.
    std::optional<std::vector<QRect>> _rounding;
    std::vector<Change> _changes;
    /// The commands found in both frames, as places before and after.
    std::vector<std::pair<std::size_t, std::size_t>> _matched;
    /// The first command of `before` neither matched nor dropped yet.
    std::size_t _next = 0;
};

Comparison::Comparison(const DrawnFrame& before, const DrawnFrame& after)
    : _before(before.commands), _after(after.commands), _same(sameRuns(before, after)) {
    for (std::size_t place = 0, run = 0; place < _before.size(); ++place) {
        if (run < _same.size() && place == _same[run].before)
            place += _same[run++].count - 1;
        else
            _placesBefore.emplace_back(_before[place].fingerprint(), place);
    }
    std::ranges::sort(_placesBefore);

    std::size_t run = 0;
    for (std::size_t place = 0; place < _after.size();) {
        if (run < _same.size() && place == _same[run].after) {
            place += takeSameRun(_same[run++]);
            continue;
        }
        // What lies before the next run that both frames show.
        const std::size_t end = run < _same.size() ? _same[run].before : _before.size();
        compareAt(place++, end);
    }
    dropUpTo(_before.size());
}

std::size_t Comparison::takeSameRun(const SameRun& run) {
    dropUpTo(run.before);
    for (std::size_t offset = 0; offset < run.count; ++offset)
        _matched.emplace_back(_next + offset, run.after + offset);
    _next += run.count;
    return run.count;
}

void Comparison::compareAt(std::size_t place, std::size_t end) {
    const DrawCommand& command = _after[place];
    const auto match = std::ranges::lower_bound(_placesBefore, std::pair(command.fingerprint(), _next));
    if (match != _placesBefore.end() && match->second >= _next && match->second < end &&
        _before[match->second] == command) {
        dropUpTo(match->second);
        _matched.emplace_back(_next, place);
        ++_next;
    } else if (const auto changed = _next < end ? changedInPlace(_before[_next], command) : std::nullopt) {
        if (!changed->empty()) {
            const QRect whole = std::accumulate(changed->begin(), changed->end(), QRect(), std::bit_or());
            addChange(*changed, whole, false, place);
        }
        ++_next;
    } else {
        addChange(partsOf(command), command.area, false, place);
    }
}

void Comparison::dropUpTo(std::size_t end) {
    for (; _next < end; ++_next)
        addChange(partsOf(_before[_next]), _before[_next].area, true, _next);
}

// The painter samples a turned or stretched picture in runs of pixels whose ends round otherwise than their
// middles, so a change is painted in parts only where no such picture lies.
void Comparison::addChange(const std::vector<QRect>& parts, const QRect& whole, bool isBefore,
                           std::size_t place) {
    const bool isCut = parts.size() != 1 || parts.front() != whole;
    if (isCut && isRounded(whole))
        return _changes.push_back({whole, isBefore, place});
    for (const QRect& part : parts)
        _changes.push_back({part, isBefore, place});
}

bool Comparison::isRounded(const QRect& whole) {
    if (!_rounding) {
        _rounding.emplace();
        for (const auto frame : {_before, _after}) {
            for (const DrawCommand& command : frame) {
                if (roundsByRuns(command))
                    _rounding->push_back(command.area);
            }
        }
    }
    return std::ranges::any_of(*_rounding, [&](const QRect& area) { return area.intersects(whole); });
}

std::vector<Cover> Comparison::covers() const {
    // Only a command over some change can hide it.
    const QRect reach =
        std::accumulate(_changes.begin(), _changes.end(), QRect(),
                        [](const QRect& sum, const Change& change) { return sum | change.area; });
    std::vector<Cover> covers;
    for (const auto& [placeBefore, placeAfter] : _matched) {
        const DrawCommand& command = _after[placeAfter];
        if (!command.area.intersects(reach))
            continue;
        if (const QRect opaque = command.opaqueArea(); !opaque.isEmpty())
            covers.push_back({placeBefore, placeAfter, opaque});
    }
    return covers;
}

std::vector<QRect> Comparison::damage() const {
    if (_changes.empty())
        return {};
    const std::vector<Cover> hiding = covers();
    std::vector<QRect> damage;
    for (const Change& change : _changes) {
        if (std::ranges::none_of(hiding, [&](const Cover& cover) { return change.isBeneath(cover); })) {
            addDamage(damage, change.area);
            continue;
        }
        QRegion shown(change.area);
        for (const Cover& cover : hiding) {
            if (change.isBeneath(cover))
                shown -= cover.area;
        }
        for (const QRect& rect : shown)
            addDamage(damage, rect);
    }
    return damage;
}

} // namespace

std::vector<QRect> damageBetween(const DrawnFrame& before, const DrawnFrame& after) {
    return Comparison(before, after).damage();
}

} // namespace cardora
