/*
 * Widens the touch area when a touch begins and puts the old one back when it ends or the button
 * leaves the stage. The flag _isGrown pairs the two, so a second touch cannot save the grown area
 * as the resting one.
 */
#include "ui/buttons/DynamicHitAreaButton.h"

#include "platform/device/Device.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {
/// How much wider and higher the pressed button's touch area is, in inches.
constexpr double HIT_AREA_ADJUST = 0.5;
} // namespace

DynamicHitAreaButton::DynamicHitAreaButton(const Skin& up, const Skin& down, const Skin& disabled)
    : Button(up, down, disabled) {
    touched.add({this, &DynamicHitAreaButton::adjustHitArea});
    removedFromStage.add({this, &DynamicHitAreaButton::restoreHitArea});
    triggered.add(&SoundManager::playButtonClickSound);
}

void DynamicHitAreaButton::adjustHitArea(const Touch& touch) {
    if (touch.ended())
        restoreHitArea();
    if (!touch.began() || std::exchange(_isGrown, true))
        return;
    _restingHitArea = hitArea();
    // Half of the growth goes on each side: at a density of 160 that is 0.5 * 160 / 2 = 40 pixels.
    // The union keeps a larger resting area from shrinking.
    const QRectF grown = localBounds() + paddingOf(HIT_AREA_ADJUST * device().facts.density / 2);
    setHitArea(grown.united(_restingHitArea.value_or(grown)));
}

void DynamicHitAreaButton::restoreHitArea() {
    if (std::exchange(_isGrown, false))
        setHitArea(_restingHitArea);
}

} // namespace cardora
