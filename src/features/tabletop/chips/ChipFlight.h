#pragma once

#include "features/tabletop/chips/ChipStack.h"
#include "platform/core/Duration.h"

namespace cardora {

/// Chips that fly one after another. It starts when it is made, and leaves its parent when the last has
/// arrived.
class ChipFlight : public ChipStack {
public:
    static constexpr Duration POP_CHIP_DURATION = 400ms;
    static constexpr Duration MOVE_POT_DURATION = 600ms;
    static constexpr Duration MOVE_DELAY_DURATION = 75ms;

    enum class Way {
        /// The chips appear at the far point and build up their stack from the bottom.
        Arriving,
        /// The chips leave their stack from the top and vanish at the far point.
        Leaving,
    };

    ChipFlight(ChipInfos stack, Way way, QPointF farPoint);

    Signal<> landed;

private:
    [[nodiscard]] Duration flightTime() const;
    void showAt(double milliseconds);
    void land();

    ChipInfos _stack;
    Way _way;
    QPointF _farPoint;
};

} // namespace cardora
