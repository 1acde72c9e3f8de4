/*
 * Runs a particle effect from launch to removal, while the subclass supplies the particles.
 * Starting it puts it on the stage and, after a short delay, calls the opening hook, which by
 * default adds the step to the frame loop. Each step spends some of the launch budget, launches up
 * to the limit in flight, and redraws the batch from the live particles. Once none are left, a
 * timeout ends the burst.
 */
#include "ui/effects/ParticleBurst.h"

#include "framework/Layout.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"
#include "platform/display/Stage.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr auto DELAY_BEFORE_STEPS = 100ms;
constexpr auto LINGER_AFTER_LAST = 500ms;
constexpr double BUDGET = 1;
/// Taken from the budget each frame on top of the frame's time, so launching ends within ten frames.
constexpr double BUDGET_PER_FRAME = 0.1;

} // namespace

ParticleBurst::ParticleBurst(const QStringList& pictures) : _batch(add<ImageBatch>()) {
    setTouchable(false);
    for (const QString& name : pictures) {
        const auto picture = make<Image>(name);
        picture->centerPivot();
        _pictures.push_back(picture);
    }
}

ParticleBurst::~ParticleBurst() = default;

QStringList ParticleBurst::numberedPictures(const QString& prefix, int count) {
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names += prefix + QString::number(number);
    return names;
}

QPointF ParticleBurst::scatter(double side) const {
    // With a side of 160 each offset runs from -80 up to 80 design pixels before scaling.
    const auto offset = [side] { return layoutScale(side * (Random::shared().unit() - 0.5)); };
    return _origin + QPointF(offset(), offset());
}

void ParticleBurst::start(QPointF origin) {
    _origin = origin;
    _budget = BUDGET;
    _isEnding = false;
    stage().addChild(refTo(this));
    _beginning = forTheRun::delayedCall(DELAY_BEFORE_STEPS, {this, &ParticleBurst::opening});
}

void ParticleBurst::beginSteps() {
    FrameLoop::instance().animate.add({this, &ParticleBurst::step});
}

double ParticleBurst::launchTimePerFrame() const {
    return BUDGET_PER_FRAME;
}

void ParticleBurst::step(Duration elapsed) {
    // At 60 frames a second the default step costs about 0.117, so the ninth step takes the budget
    // below zero and launching stops.
    if (_budget > 0)
        _budget -= Seconds(elapsed).count() + launchTimePerFrame();
    // A launch has to raise inFlight, as takeParticle does, or this loop would not end.
    while (inFlight() < maxInFlight() && _budget > 0)
        launch();

    _batch->reset();
    if (inFlight() > 0) {
        stampParticles();
    } else if (!_isEnding) {
        // Later empty frames would otherwise schedule the end again.
        _isEnding = true;
        _ending = forTheRun::delayedCall(LINGER_AFTER_LAST, {this, &ParticleBurst::end});
    }
}

void ParticleBurst::stamp(int picture, QPointF position, double scale, double rotation) {
    // Particles with the same picture share one Image, so its whole placement is set anew for each
    // stamp.
    Image& image = *_pictures.at(picture);
    image.setPosition(position);
    image.setScale(scale);
    image.setRotation(rotation);
    _batch->addImage(image);
}

void ParticleBurst::end() {
    FrameLoop::instance().animate.remove({this, &ParticleBurst::step});
    // A burst stopped within its first tenth of a second must not open afterwards.
    _beginning.cancel();
    // The hook runs before the records are dropped, so a subclass can still read them.
    ending();
    clearParticles();
    removeFromParent();
}

int ParticleBurst::particlesShown() const {
    return _batch->numImages();
}

void ParticleBurst::dispose() {
    end();
    DisplayObject::dispose();
}

} // namespace cardora
