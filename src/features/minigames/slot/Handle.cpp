/*
 * Draws a lever whose knob can be dragged or tapped, and emits completed after a long enough drag
 * or at the end of an automatic pull. While dragging, onTouch only records the finger's height,
 * and follow moves the knob once per frame by the change. Springing back and automatic pulls run
 * as tweens from moveTo instead. The lights chase on a timer that starts when the lever joins the
 * stage and stops once it is touched or leaves.
 */
#include "features/minigames/slot/Handle.h"

#include "features/tabletop/seats/SeatManager.h"
#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"

#include <cmath>

namespace cardora {

namespace {

/// Around the knob, and no lower than the middle of the grip: the open drawer puts the lever's foot where the
/// closed drawer's tab was, and a second tap there, meant for the tab, must not spin.
constexpr QRectF TOUCH_AREA{-80, -60, 160, 100};
constexpr double BASE_Y = 64;
constexpr double GRIP_REST_Y = 24;
constexpr double GRIP_PULLED_Y = 164;
constexpr double LIGHT_X = -7;
constexpr std::array LIGHT_Y{30.0, 60.0, 90.0, 120.0};

constexpr auto SPRING_BACK = 200ms;
constexpr auto AUTO_PULL = 400ms;
constexpr auto LIGHT_STEP = 200ms;

/// The chase's counter doubles at each step and wraps at this.
constexpr double CHASE_ROUND = 120;
constexpr double CHASE_SPAN = 20;
constexpr double CHASE_REACH = 10;
constexpr double LIGHT_FADE = 0.8;

void centreOnX(Image& image, double y) {
    image.setPivot({image.width() / image.scaleX() / 2, 0});
    image.setPosition(0, layoutScale(y));
}

/// The grip shortens as the knob comes down to the base, and then turns over and grows below it.
[[nodiscard]] std::pair<double, double> gripFor(double knobY) {
    if (knobY <= Handle::PULL_FROM) {
        // At rest, a knobY of 0 gives the grip y 24 and scale 1, the pose that handleBack returns
        // to.
        const double scaleY = 1 - (knobY * 0.625 / 40) * 0.4;
        return {GRIP_REST_Y + knobY * 0.625, scaleY};
    }
    // Just past PULL_FROM the scale is about -0.4, which puts the grip at 0.4 * 64 + 76 = 101.6.
    // The scale term in y holds the point 64 units along the grip at 76 plus 0.3 of the further
    // travel.
    const double scaleY = -((knobY - Handle::PULL_FROM) * 0.3 / 24) * 0.6 - 0.4;
    return {-scaleY * 64 + 76 + (knobY - Handle::PULL_FROM) * 0.3, scaleY};
}

[[nodiscard]] int chaseHead(double counter) {
    if (counter <= CHASE_REACH || counter >= CHASE_ROUND - CHASE_REACH)
        return 0;
    // Each light covers 10 either side of its multiple of 20, and a tie goes to the lower one: 30
    // gives 1 and 45 gives 2. Anything above 50 and below 110 gives 3.
    for (int k = 1; k <= 3; ++k) {
        if (std::abs(counter - CHASE_SPAN * k) <= CHASE_REACH)
            return k;
    }
    return 3;
}

} // namespace

Handle::Handle() : _interval(LIGHT_STEP) {
    // This image alone takes the touches, so the touch area stays still while the knob and the
    // grip move.
    const auto area = add<Image>("common-transparent-skin");
    area->setSize(layoutScale(TOUCH_AREA.size()));
    area->setPosition(layoutScale(TOUCH_AREA.topLeft()));
    _base = add<Image>("slot-handle-base");
    centreOnX(*_base, BASE_Y);
    _handgrip = add<Image>("slot-handle-handgrip");
    _knob = add<Image>("slot-handle-knob");
    for (const Ref<Image>& part : {_base, _handgrip, _knob})
        part->setTouchable(false);
    centreOnX(*_handgrip, GRIP_REST_Y);
    centreOnX(*_knob, 0);
    for (std::size_t i = 0; i < _lightWaterarray.size(); ++i) {
        const auto light = add<Image>("slot-light-water-icon");
        light->setPosition(layoutScale(QPointF(LIGHT_X, LIGHT_Y[i])));
        light->setTouchable(false);
        _lightWaterarray[i] = light;
    }
    placeKnob(0);
    showLights();

    _interval.ticked.add({this, &Handle::sparkShine});
    touched.add({this, &Handle::onTouch});
    addedToStage.add({this, &Handle::onAdded});
    removedFromStage.add({this, [this] {
                              lightsOff();
                              stopFollowing();
                          }});
}

// Touches

void Handle::onTouch(const Touch& touch) {
    if (_isAutoPulling)
        return;
    const int result = _touchHelper.check(touch, *this);
    if (result == TouchHelper::CLICK) {
        // The tap's own start began a drag, which must end and leave the knob at rest before the
        // automatic pull takes over.
        stopFollowing();
        placeKnob(0);
        autoHandle();
        lightsOff();
        return;
    }
    _currentY = touch.positionIn(*this).y() / layoutScale(1.0);
    if (touch.began()) {
        _startY = _currentY;
        lightsOff();
        _isFollowing = true;
        TaskExecutor::instance().addEnterframeCallback({this, &Handle::follow});
    } else if (touch.ended() && _isFollowing) {
        stopFollowing();
        if (_knobY >= PULL_FROM)
            completed.emit();
        handleBack();
    }
}

void Handle::follow() {
    // Only the change since the last frame counts. A knob at 10 with the finger moved up 30 stops
    // at 0, and moving down 5 then brings it to 5 at once.
    placeKnob(_knobY + _currentY - _startY);
    _startY = _currentY;
}

void Handle::stopFollowing() {
    _isFollowing = false;
    TaskExecutor::instance().removeEnterframeCallback({this, &Handle::follow});
}

void Handle::placeKnob(double y) {
    y = std::clamp(y, 0.0, FULL_PULL);
    _knobY = y;
    _knob->setY(layoutScale(y));
    const auto [gripY, scaleY] = gripFor(y);
    placeGrip(gripY, scaleY);
}

void Handle::placeGrip(double y, double scaleY) {
    _gripY = y;
    _handgrip->setY(layoutScale(y));
    _handgrip->setScaleY(scaleY);
}

// Pulls

void Handle::handleBack() {
    moveTo({0, GRIP_REST_Y, 1}, SPRING_BACK);
}

// The knob and the grip go straight to where they are told, the grip turning over on the way.
Tween Handle::moveTo(const Pose& pose, Duration duration) {
    // An older tween would write to the same knob and grip. The start pose is read after it is
    // stopped, so the move goes on from wherever they stand.
    killTweensOf(this);
    const Pose from{_knobY, _gripY, _handgrip->scaleY()};
    return tween(this, duration).value(0, 1, {this, [this, from, pose](double t) {
                                                  _knobY = from.knobY + (pose.knobY - from.knobY) * t;
                                                  _knob->setY(layoutScale(_knobY));
                                                  placeGrip(from.gripY + (pose.gripY - from.gripY) * t,
                                                            from.scaleY + (pose.scaleY - from.scaleY) * t);
                                              }});
}

void Handle::autoHandle() {
    if (_isAutoPulling)
        return;
    _isAutoPulling = true;
    // Starting from rest, the grip is halfway at y 94 with scale 0, where it turns over.
    moveTo({FULL_PULL, GRIP_PULLED_Y, -1}, AUTO_PULL).then({this, &Handle::onAutoHandleEnd});
}

void Handle::reset() {
    killTweensOf(this);
    stopFollowing();
    // Left set, this flag would make onTouch ignore every touch after a pull that was cut short.
    _isAutoPulling = false;
    placeKnob(0);
}

void Handle::onAutoHandleEnd() {
    _isAutoPulling = false;
    _autoHandleFlag = true;
    lightsOff();
    completed.emit();
    handleBack();
}

// Lights

void Handle::onAdded() {
    // The timer starts first, because lightsOff stops it again. The exchange spends the flag left
    // by an automatic pull, so the lights stay off for one arrival only.
    _interval.start();
    if (std::exchange(_autoHandleFlag, false))
        lightsOff();
    else
        showLights();
}

void Handle::showLights() {
    const bool isSeated = SeatManager::selfInSeat();
    for (const Ref<Image>& light : _lightWaterarray)
        light->setVisible(isSeated);
}

void Handle::lightsOff() {
    for (const Ref<Image>& light : _lightWaterarray)
        light->setVisible(false);
    _interval.stop();
}

void Handle::sparkShine() {
    _increaseY *= 2;
    // A counter of 80 doubles to 160, wraps to 40 and puts the head at light 2.
    while (_increaseY >= CHASE_ROUND)
        _increaseY -= CHASE_ROUND;
    const int head = chaseHead(_increaseY);
    const int count = int(_lightWaterarray.size());
    for (int behind = 0; behind < count; ++behind) {
        // Adding count keeps the index from going negative: with four lights, head 1 and behind 3
        // give light 2. The alphas from the head backwards are then 1, 0.6875, 0.375 and 0.0625.
        const int index = (head - behind + count) % count;
        _lightWaterarray[index]->setAlpha((count - behind / LIGHT_FADE) / count);
    }
}

} // namespace cardora
