#pragma once

#include <QPointF>
#include <QRectF>

namespace cardora {

class PenaltyKickGame;
class StageTest;

/// Kicks at the penalty-kick game on the stage as a player swipes, knowing where its keeper will stand.
class PenaltyKicks {
public:
    explicit PenaltyKicks(StageTest& test) : _test(test) {}

    /// An upward swipe from the bottom whose line from the ball passes through `aimX` at the goal, and the
    /// time until the ball is judged.
    void kickToward(double aimX) const;
    /// The keeper's box when a ball kicked now is judged, half a second later, walking as the game walks it.
    [[nodiscard]] QRectF keeperBoxAtLanding() const;
    /// A spot inside the goal, clear of both posts, as far from the keeper as it will stand.
    [[nodiscard]] double openSpot() const;
    [[nodiscard]] double goalLeft() const;

private:
    [[nodiscard]] const PenaltyKickGame& game() const;

    StageTest& _test;
};

} // namespace cardora
