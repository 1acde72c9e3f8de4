#pragma once

#include "domain/room/Seats.h"
#include "features/tabletop/seats/ShowHandCardAnimationData.h"

#include <QRectF>

#include <array>
#include <vector>

namespace cardora {

/// Where things stand round the table, in screen pixels. The slots run clockwise from the top right.
struct RingGeometry {
    /// The bottom centre, to which the player's own seat is turned.
    static constexpr int FRONT_SLOT = 4;

    /// Worked out once, for the screen that the game runs on.
    static const RingGeometry& instance();

    [[nodiscard]] static constexpr int wrapped(int slot) {
        return (slot % Seats::COUNT + Seats::COUNT) % Seats::COUNT;
    }
    /// The slots that a seat passes in so many steps, clockwise when positive; the last is where it ends.
    [[nodiscard]] static std::vector<int> path(int fromSlot, int steps);

    [[nodiscard]] double tableTop() const;
    [[nodiscard]] QRectF seatBounds(int slot) const;
    [[nodiscard]] QPointF dealerButtonSpot(int slot, QSizeF buttonSize) const;

    std::array<QPointF, Seats::COUNT> seats;
    std::array<QPointF, Seats::COUNT> bets;
    std::array<QPointF, Seats::COUNT> pots;
    /// The last entry is the deck.
    std::array<QPointF, Seats::COUNT + 1> dealtCards;
    std::array<ShowHandCardAnimationData, Seats::COUNT> shownCards;
};

} // namespace cardora
