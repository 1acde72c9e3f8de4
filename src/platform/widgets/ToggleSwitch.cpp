/*
 * Places the thumb at the end that matches the selection, sliding it only if it already had a
 * place on the stage. Leaving the stage forgets that place, so the next arrangement sets the thumb
 * directly.
 */
#include "platform/widgets/ToggleSwitch.h"

#include "platform/motion/Tween.h"

namespace cardora {

namespace {
constexpr Duration SLIDE_TIME = 150ms;
}

ToggleSwitch::ToggleSwitch(const Skin& offTrack, const Skin& onTrack, const Skin& thumb)
    : ToggleButton(offTrack, onTrack), _thumb(thumb) {
    addChild(_thumb.object());
    removedFromStage.add({this, [this] { _thumbGoal.reset(); }});
}

void ToggleSwitch::arrange(const Skin& skin, const Skin& icon) {
    ToggleButton::arrange(skin, icon);
    const QPointF goal = aligned(_thumb.naturalSize(), {{}, actualSize()},
                                 isSelected() ? Align::End : Align::Start, Align::Center);
    const auto before = std::exchange(_thumbGoal, goal);
    // An arrangement with an unchanged goal must not disturb a slide that is still running.
    if (before == goal)
        return;
    killTweensOf(_thumb.object());
    if (before && isOnStage())
        tween(_thumb.object(), SLIDE_TIME).moveTo(goal);
    else
        _thumb->setPosition(goal);
}

} // namespace cardora
