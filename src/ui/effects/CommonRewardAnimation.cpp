#include "ui/effects/CommonRewardAnimation.h"

#include "framework/Layout.h"
#include "platform/core/Random.h"
#include "platform/motion/Tween.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr int CHIPS = 10;
constexpr int SPARE_RECORDS = 100;
constexpr int PICTURES = 6;
/// The side of the square around the start from which the chips set off, in design pixels.
constexpr double SPREAD = 160;
constexpr double LANDING_SCALE = 0.7;
constexpr double SHORTEST_FLIGHT = 0.5;
constexpr double FLIGHT_RANGE = 0.4;
constexpr double MOST_SPIN = 0.4;
/// Where a spin that runs below nothing starts again; not a whole turn, but it keeps the chips tumbling.
constexpr double SPIN_RESTART = 360;
constexpr auto SOUND_DELAY = 200ms;
/// The chip counter of the main page, from the stage's left and bottom edges, in design pixels.
constexpr QPointF CHIP_COUNTER{277, 85};

} // namespace

CommonRewardAnimation::CommonRewardAnimation()
    : PooledParticleBurst(numberedPictures("act-task-reward-chip-icon-", PICTURES), SPARE_RECORDS) {}

QPointF CommonRewardAnimation::chipCounter() {
    return {layoutScale(CHIP_COUNTER.x()), stageHeight() - layoutScale(CHIP_COUNTER.y())};
}

void CommonRewardAnimation::show(QPointF sPoint, QPointF gPoint) {
    _goal = gPoint;
    start(sPoint);
    _sound =
        forTheRun::delayedCall(SOUND_DELAY, {this, [] { SoundManager::playSound(Sounds::ChipDropping); }});
}

int CommonRewardAnimation::maxInFlight() const {
    return CHIPS;
}

void CommonRewardAnimation::launch() {
    const auto chip = takeParticle();
    const QPointF place = scatter(SPREAD);
    chip->x = place.x();
    chip->y = place.y();
    chip->id = Random::shared().below(pictureCount());
    chip->scaleX = chip->scaleY = 1;
    chip->rotation = 0;

    const auto flight = Seconds(SHORTEST_FLIGHT + FLIGHT_RANGE * Random::shared().unit());
    tween(chip.get(), std::chrono::duration_cast<Duration>(flight))
        .field(chip->x, _goal.x())
        .field(chip->y, _goal.y())
        .field(chip->scaleX, LANDING_SCALE)
        .field(chip->scaleY, LANDING_SCALE)
        .ease(Ease::CubicIn)
        .onUpdate({this,
                   [chip] {
                       chip->rotation -= MOST_SPIN * Random::shared().unit();
                       if (chip->rotation < 0)
                           chip->rotation = SPIN_RESTART;
                   }})
        .then({this, [this, chip] { retire(chip); }});
}

void CommonRewardAnimation::stampParticles() {
    for (const auto& chip : particles())
        stamp(chip->id, {chip->x, chip->y}, chip->scaleX, chip->rotation);
}

} // namespace cardora
