#include "ui/effects/CommonRibbonAnimation.h"

#include "platform/core/Random.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr int PIECES = 40;
constexpr int SPARE_RECORDS = 100;
constexpr int PICTURES = 7;
/// The side of the square around the start from which the pieces set off, in design pixels.
constexpr double SPREAD = 20;
/// The most a piece drifts in a frame, in screen pixels.
constexpr double MOST_DRIFT = 8;
constexpr double SHORTEST_LIFE = 0.8;
constexpr double LIFE_RANGE = 0.4;
constexpr double MOST_SPIN = 0.4;
constexpr double SPIN_LIMIT = 360;

/// Away from the start: a piece exactly on it drifts up and left.
double driftAway(double position, double start) {
    const double drift = MOST_DRIFT * Random::shared().unit();
    return position > start ? drift : -drift;
}

} // namespace

CommonRibbonAnimation::CommonRibbonAnimation()
    : PooledParticleBurst(numberedPictures("ribbon_animation_image_", PICTURES), SPARE_RECORDS) {}

void CommonRibbonAnimation::show(QPointF sPoint) {
    start(sPoint);
}

int CommonRibbonAnimation::maxInFlight() const {
    return PIECES;
}

void CommonRibbonAnimation::launch() {
    const auto piece = takeParticle();
    const QPointF place = scatter(SPREAD);
    piece->x = place.x();
    piece->y = place.y();
    piece->offX = driftAway(piece->x, origin().x());
    piece->offY = driftAway(piece->y, origin().y());
    piece->id = Random::shared().below(pictureCount());
    piece->rotation = 0;
    piece->alpha = 1;

    const auto life = Seconds(SHORTEST_LIFE + LIFE_RANGE * Random::shared().unit());
    tween(piece.get(), std::chrono::duration_cast<Duration>(life))
        .field(piece->alpha, 0)
        .onUpdate({this, [this, piece] { drift(*piece); }})
        .then({this, [this, piece] { retire(piece); }});
}

void CommonRibbonAnimation::drift(VirtureRibbon& piece) const {
    piece.x += piece.offX;
    piece.y += piece.offY;
    piece.rotation += MOST_SPIN * Random::shared().unit();
    if (piece.rotation > SPIN_LIMIT)
        piece.rotation = 0;
}

void CommonRibbonAnimation::stampParticles() {
    for (const auto& piece : particles())
        stamp(piece->id, {piece->x, piece->y}, 1, piece->rotation);
}

} // namespace cardora
