/*
 * Frames a seat with three sparkling stars and sends a label up from it. The constructor builds
 * the still parts once; entering the stage starts the rise, and leaving it stops the label and
 * resets it for the next entry.
 */
#include "features/tabletop/animation/SmallWinAnimation.h"

#include "features/tabletop/animation/SparkStar.h"
#include "framework/Layout.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr QPointF STARS[] = {{4, 140}, {76, 176}, {120, 48}};

constexpr QPointF LABEL_FIRST_START{62, 140};
constexpr QPointF LABEL_START{62, 104};
constexpr double LABEL_START_SCALE = 0.5;
constexpr double LABEL_END_Y = -45;
constexpr double LABEL_END_ALPHA = 0.6;
constexpr auto LABEL_RISE = 1.5s;

} // namespace

SmallWinAnimation::SmallWinAnimation() : _label(make<Image>("small-win-label")) {
    setTouchable(false);
    add<Image>("small-win-seat-frame");
    for (QPointF center : STARS)
        add<SparkStar>()->setPosition(layoutScale(center));

    // With the pivot at its top middle, the label stays centred on its x while it grows from half
    // to full size.
    _label->setPivot({_label->width() / 2, 0});
    _label->setScale(LABEL_START_SCALE);
    _label->setPosition(layoutScale(LABEL_FIRST_START));

    addedToStage.add({this, &SmallWinAnimation::raiseLabel});
    removedFromStage.add({this, &SmallWinAnimation::resetLabel});
}

void SmallWinAnimation::raiseLabel() {
    addChild(_label);
    tween(_label, LABEL_RISE)
        .y(layoutScale(LABEL_END_Y))
        .scale(1)
        .alpha(LABEL_END_ALPHA)
        .then({_label.get(), &Image::removeFromParent});
}

void SmallWinAnimation::resetLabel() {
    // Without this, a rise cut short would go on moving the label after its reset.
    killTweensOf(_label);
    _label->removeFromParent();
    _label->setPosition(layoutScale(LABEL_START));
    _label->setScale(LABEL_START_SCALE);
    _label->setAlpha(1);
}

} // namespace cardora
