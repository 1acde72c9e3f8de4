/*
 * Throws a prop from one seat to another or to the dealer, then plays its clip at the target. play
 * filters the request, reports it for the tasks and removes an earlier throw between the same two.
 * launch works out the end points from the prop's table entry, fly builds the motion, and the
 * landing callback swaps the icon for the clip. Icon and clip are found again by names made of the
 * two seat ids, so no other state is kept between throws.
 */
#include "features/seateffects/PropEffect.h"

#include "domain/AppState.h"
#include "domain/room/HddjData.h"
#include "features/seateffects/EffectPlaces.h"
#include "features/seateffects/TaskCounting.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tasks/TaskReporter.h"
#include "framework/Layout.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/Tween.h"
#include "util/sound/SoundManager.h"

#include <cmath>
#include <numbers>

namespace cardora {

namespace {

using std::numbers::pi;

constexpr auto FLIGHT = 1s;
// Three full turns over the flight.
constexpr double ARC_SPIN = 6 * pi;
constexpr double ARC_RISE_PER_WIDTH = 0.25;
/// An aimed prop is drawn pointing up and to the right.
constexpr double DRAWN_BEARING = pi / 4;
constexpr double CLIP_FPS = 30;
constexpr double CLIP_SCALE = 1.15;

enum class Flight { Straight, Arc, Aimed };

// What sets one prop apart from another. The points are in design pixels and go through
// layoutScale before use.
struct Prop {
    Sound sound;
    Flight flight;
    /// Where the flight ends: from a seat's corner, and from the dealer.
    QPointF endAtSeat;
    QPointF endAtDealer;
    QPointF clipAtDealer;
    /// The clip's centre unless given.
    std::optional<QPointF> clipPivot = {};
    double iconScale = 0.6;
};

/// By id, from 1.
constexpr Prop PROPS[] = {
    {Sounds::PourWater, Flight::Straight, {16, 12}, {-34, -70}, {}, QPointF{64, 78}},
    {Sounds::Hammer, Flight::Straight, {112, 56}, {40, -30}, {}, QPointF{124, 84}},
    {Sounds::Tomato, Flight::Arc, {56, 76}, {}, {}},
    {Sounds::Toast, Flight::Straight, {56, 84}, {0, 10}, {}},
    {Sounds::Bomb, Flight::Arc, {56, 76}, {}, {5, -10}},
    {Sounds::Kiss, Flight::Straight, {56, 76}, {0, -40}, {0, -40}},
    {Sounds::Flower, Flight::Straight, {56, 112}, {}, {}, QPointF{36, 64}},
    {Sounds::Dog, Flight::Straight, {8, 72}, {}, {}, QPointF{52, 64}},
    {Sounds::FireCracker, Flight::Aimed, {56, 76}, {0, -20}, {0, -20}},
    {Sounds::WineBottle, Flight::Arc, {56, 76}, {}, {}},
    {Sounds::FunnyBrush, Flight::Straight, {108, 56}, {50, -45}, {}, QPointF{32, 76}},
    {Sounds::Pai, Flight::Straight, {-32, 120}, {0, -40}, {0, -40}, QPointF{100, 52}},
    {Sounds::SprayWater, Flight::Straight, {148, 80}, {92, 0}, {}, QPointF{42, 76}, 0.8},
};

const Prop& propOf(const HddjData& thrown) {
    // Id 1 is the first entry, at index 0. The id must already be in range, which play checks.
    return PROPS[thrown.hddjId - 1];
}

QString iconName(const HddjData& thrown) {
    // The order of the ids matters: a throw from seat 2 to seat 5 is HDDJ_ICON2_5, and the throw
    // back is HDDJ_ICON5_2, so both can be in the air together.
    return QString("HDDJ_ICON%1_%2").arg(thrown.sendSeatId).arg(thrown.receiveSeatId);
}

QString clipName(const HddjData& thrown) {
    return QString("HDDJ_MC%1_%2").arg(thrown.sendSeatId).arg(thrown.receiveSeatId);
}

/// Clockwise from straight up.
double getRotation(QPointF from, QPointF to) {
    // Y grows downwards, hence from.y minus to.y. A target straight above gives 0, one level to
    // the right gives pi / 2.
    return std::atan2(to.x() - from.x(), from.y() - to.y());
}

void show(const Ref<DisplayObject>& object, const QString& name, QPointF position, double scale) {
    object->setName(name);
    object->setPosition(position);
    object->setScale(scale);
    object->setTouchable(false);
    AnimationManager::addChildAt(object, 0);
}

void playHddj(const HddjData& thrown, QPointF place) {
    const Prop& prop = propOf(thrown);
    const auto clip = make<MovieClip>(QString("hddj-%1-").arg(thrown.hddjId), CLIP_FPS);
    clip->setPivot(prop.clipPivot ? layoutScale(*prop.clipPivot) : clip->localBounds().center());
    clip->setLoop(false);
    // The clip does not loop and disposes of itself on completion, so nobody has to keep hold of
    // it.
    clip->completed.add({clip.get(), &MovieClip::dispose});
    clip->play();
    show(clip, clipName(thrown), place, CLIP_SCALE);
    SoundManager::playSound(prop.sound);
}

// Builds the flight from the icon's present position, so the icon must be placed before this is
// called.
Tween fly(Image& icon, Flight flight, QPointF end) {
    const QPointF start = icon.position();
    Tween move = tween(&icon, FLIGHT);
    switch (flight) {
    case Flight::Arc: {
        // The top lies above the midpoint by a quarter of the horizontal distance. From (400, 300)
        // to (200, 300) it is (300, 250); a purely vertical throw gets no rise. The spin follows
        // the direction, negative towards the left.
        const QPointF top =
            (start + end) / 2 - QPointF(0, std::abs(start.x() - end.x()) * ARC_RISE_PER_WIDTH);
        return move.curveThrough(top, end)
            .rotation(start.x() > end.x() ? -ARC_SPIN : ARC_SPIN)
            .ease(Ease::CircIn);
    }
    case Flight::Aimed:
        // The drawing already points pi / 4 clockwise from up, so that much is taken off. A target
        // level to the right needs a turn of only pi / 4, one straight above needs -pi / 4.
        icon.setRotation(getRotation(start, end) - DRAWN_BEARING);
        return move.moveTo(end).ease(Ease::CircIn);
    case Flight::Straight: break;
    }
    return move.moveTo(end).ease(Ease::CircInOut);
}

void launch(const HddjData& thrown, QPointF start) {
    const Prop& prop = propOf(thrown);
    const auto seat = EffectPlaces::seat(thrown.receiveSeatId);
    const QPointF dealer = EffectPlaces::dealer();
    // No seat for the receiver means the dealer. The icon's end is measured from the seat's top
    // left corner, but the clip stands at the seat's centre.
    const QPointF end =
        seat ? seat->topLeft() + layoutScale(prop.endAtSeat) : dealer + layoutScale(prop.endAtDealer);
    const QPointF clipPlace = seat ? seat->center() : dealer + layoutScale(prop.clipAtDealer);

    const auto icon = make<Image>(QString("hddj-%1").arg(thrown.hddjId));
    icon->centerPivot();
    show(icon, iconName(thrown), start, prop.iconScale);
    // The throw is captured by value, since launch only has a reference to it and the landing
    // comes a second later. The icon is disposed of last because the callback itself is tied to
    // it.
    const auto land = [flying = icon.get(), thrown, clipPlace] {
        playHddj(thrown, clipPlace);
        flying->dispose();
    };
    fly(*icon, prop.flight, end).then({icon.get(), land});
}

} // namespace

void PropEffect::play(const HddjData& thrown) {
    // The table holds ids 1 to 13, so 0 and 14 are turned away before propOf can index with them.
    const bool isProp = thrown.hddjId >= 1 && thrown.hddjId <= std::ssize(PROPS);
    if (!isProp || thrown.receiveSeatId > Seats::DEALER)
        return;
    // Reported before the checks on drawing, so a throw counts even when the app is in the
    // background and nothing is shown.
    if (countsForTheTasks(thrown.sendSeatId))
        TaskReporter::instance().reportUseProp();
    const auto sender = EffectPlaces::seat(thrown.sendSeatId);
    if (isAppDeactivated() || !sender || thrown.receiveSeatId < 0)
        return;
    // The earlier throw may still be flying or may already have landed, so both its icon and its
    // clip are looked for.
    for (const QString& name : {iconName(thrown), clipName(thrown)}) {
        if (const auto earlier = AnimationManager::getChildByName(name))
            earlier->dispose();
    }
    launch(thrown, sender->center());
}

} // namespace cardora
