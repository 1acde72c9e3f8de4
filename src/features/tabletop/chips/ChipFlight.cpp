/*
 * Drives a whole stack's flight with one tween over elapsed milliseconds. showAt() works out each
 * chip's place from that time alone, and land() detaches the flight and emits landed. Both ways
 * share this path, with starting order and direction reversed.
 */
#include "features/tabletop/chips/ChipFlight.h"

#include "platform/motion/Tween.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {
constexpr double FAR_ALPHA = 0.5;
}

ChipFlight::ChipFlight(ChipInfos stack, Way way, QPointF farPoint)
    : _stack(std::move(stack)), _way(way), _farPoint(farPoint) {
    // Three arriving chips take 400 + 2 * 75 = 550 ms.
    const Duration total = flightTime() + MOVE_DELAY_DURATION * (std::ssize(_stack) - 1);
    // Linear, since showAt() eases each chip by itself.
    tween(this, total)
        .value(0, total.count(), {this, &ChipFlight::showAt})
        .ease(Ease::Linear)
        .then({this, &ChipFlight::land});
    showAt(0);
}

Duration ChipFlight::flightTime() const {
    return _way == Way::Arriving ? POP_CHIP_DURATION : MOVE_POT_DURATION;
}

void ChipFlight::showAt(double milliseconds) {
    const bool isArriving = _way == Way::Arriving;
    ChipInfos shown;
    for (std::size_t index = 0; index < _stack.size(); ++index) {
        const std::size_t turn = isArriving ? index : _stack.size() - 1 - index;
        const Duration flown = Duration(milliseconds) - MOVE_DELAY_DURATION * turn;
        const double progress = eased(Ease::QuadOut, std::clamp(flown / flightTime(), 0.0, 1.0));
        const double remoteness = isArriving ? 1 - progress : progress;
        // Chips at the far point are left out: not yet started when arriving, already there when
        // leaving.
        if (remoteness >= 1)
            continue;
        ChipInfo& chip = shown.emplace_back(_stack[index]);
        chip.position += (_farPoint - chip.position) * remoteness;
        chip.alpha = std::lerp(1.0, FAR_ALPHA, remoteness);
    }
    show(shown);
}

void ChipFlight::land() {
    removeFromParent();
    landed.emit();
}

} // namespace cardora
