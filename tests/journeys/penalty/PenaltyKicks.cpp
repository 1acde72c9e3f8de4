/*
 * Aims swipes at the goal and predicts where the keeper will stand when a ball kicked now is
 * judged. The keeper's walk is replayed frame by frame, openSpot picks the candidate farthest from
 * him, and kickToward turns an aim into a flick and waits for the ball. The forecast starts from
 * the present moment, so kick before advancing the clock.
 */
#include "tests/journeys/penalty/PenaltyKicks.h"

#include "features/penalty/PenaltyKickGame.h"
#include "framework/Layout.h"
#include "tests/support/StageTest.h"

namespace cardora {

namespace {

constexpr double SWIPE_RISE = 180;
/// Enough for any kicked ball to be judged.
constexpr auto LANDING = 0.6s;
/// From a kick to its judgement, at the frame rate of the journeys.
constexpr int FRAMES_TO_LANDING = 30;

} // namespace

const PenaltyKickGame& PenaltyKicks::game() const {
    return *_test.find<PenaltyKickGame>();
}

void PenaltyKicks::kickToward(double aimX) const {
    const double W = stageWidth();
    const double H = stageHeight();
    const double rise = layoutScale(SWIPE_RISE);
    // The swipe keeps the slope of the ball's path: at scale 1, an aim 224 right of the middle
    // gives 224 * 180 / 448 = 90 sideways.
    const double sideways = (aimX - W / 2) * rise / layoutScale(448);
    const QPointF from{W / 2, H - layoutScale(60)};
    _test.flick(from, from + QPointF(sideways, -rise));
    _test.advance(LANDING);
}

QRectF PenaltyKicks::keeperBoxAtLanding() const {
    QRectF box = PenaltyKickGame::GOAL_KEEPER_RECTANGLE;
    // The walk is limited without this margin on either side, which is put back at the end.
    const double margin = layoutScale(12);
    const double keeperWidth = box.width() - 2 * margin;
    double x = box.x() + margin;
    int step = game().movingVelocity();
    const double leftLimit = PenaltyKickGame::LEFT_GOALPOST_RECTANGLE.right() - layoutScale(40);
    const double rightLimit = PenaltyKickGame::RIGHT_GOALPOST_RECTANGLE.x() - keeperWidth + layoutScale(40);
    for (int frame = 0; frame < FRAMES_TO_LANDING; ++frame) {
        x += step;
        if (x < leftLimit || x > rightLimit) {
            x = std::clamp(x, leftLimit, rightLimit);
            step = -step;
        }
    }
    box.moveLeft(x - margin);
    return box;
}

double PenaltyKicks::openSpot() const {
    const QRectF keeper = keeperBoxAtLanding();
    double best = 0;
    double bestDistance = -1;
    for (const double share : {0.2, 0.3, 0.7, 0.8}) {
        const double spot = goalLeft() + game().goalWidth() * share;
        // Negative inside the keeper's box: with a box from 300 to 400, a spot at 250 gives 50 and
        // one at 350 gives -50, which cannot beat the starting -1.
        const double distance = std::max(keeper.left() - spot, spot - keeper.right());
        if (distance > bestDistance) {
            best = spot;
            bestDistance = distance;
        }
    }
    return best;
}

double PenaltyKicks::goalLeft() const {
    return (stageWidth() - game().goalWidth()) / 2;
}

} // namespace cardora
