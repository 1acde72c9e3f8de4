#include "platform/display/paint/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/paint/Canvas.h"

#include <algorithm>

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

// Commands that are in both frames, in the same order, need no painting; all others do.
std::vector<QRect> damageBetween(const std::vector<DrawCommand>& before,
                                 const std::vector<DrawCommand>& after) {
    std::vector<std::pair<std::size_t, std::size_t>> placesBefore;
    for (std::size_t place = 0; place < before.size(); ++place)
        placesBefore.emplace_back(before[place].fingerprint(), place);
    std::ranges::sort(placesBefore);

    std::vector<QRect> damage;
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            addDamage(damage, before[next].area);
    };
    for (const auto& command : after) {
        const auto match = std::ranges::lower_bound(placesBefore, std::pair(command.fingerprint(), next));
        if (match != placesBefore.end() && match->second >= next && before[match->second] == command) {
            dropUpTo(match->second);
            ++next;
        } else {
            addDamage(damage, command.area);
        }
    }
    dropUpTo(before.size());
    return damage;
}

} // namespace

std::vector<QRect> Renderer::prepareFrame() {
    if (!stage().needsPaint())
        return {};
    stage().setNeedsPaint(false);

    Canvas canvas(stage().localBounds().toRect());
    canvas.draw(stage());
    const auto before = std::exchange(_commands, canvas.takeCommands());
    return damageBetween(before, _commands);
}

} // namespace cardora
