/*
 * Turns a pull on a list into a refresh request once it has been held for a moment. follow() takes
 * each scroll step, moves the arrow and hint along and starts or cancels a timer, which ends in
 * arm(). finish() closes the pull: it returns the armed state and resets everything for the next
 * one.
 */
#include "features/hall/senior/PullIndicator.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Angle.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double REST_CENTER = 90;
constexpr double HINT_GAP = 8;
constexpr double ARMING_PULL = 40;
constexpr auto ARMING_TIME = 250ms;
constexpr auto ARROW_TURN = 0.4s;

} // namespace

PullIndicator::PullIndicator() {
    setTouchable(false);
    setVisible(false);

    _arrow = add<Image>("hall-pull-down-refresh");
    _arrow->centerPivot();
    _hint = add<Label>(Localization::getText("COMMON.PULL_TO_REFRESH"), textStyles().matchListFrameTextFmt);
    _hint->setPosition(_arrow->width() / 2 + layoutScale(HINT_GAP), -_hint->height() / 2);
    centerAt({stageWidth() / 2, 0});
}

void PullIndicator::follow(double scrollPosition) {
    setVisible(scrollPosition < 0);
    if (isVisible())
        setY(layoutScale(REST_CENTER) - scrollPosition);

    // The pull must stay beyond 40 design pixels for 250 ms without a break, since easing back
    // cancels the timer. Once armed, easing back no longer disarms; that is left to finish().
    if (scrollPosition >= -layoutScale(ARMING_PULL))
        _hold.cancel();
    else if (!_hold.isPending() && !_isArmed)
        _hold = setTimeout(ARMING_TIME, {this, &PullIndicator::arm});
}

void PullIndicator::arm() {
    _isArmed = true;
    _hint->setText(Localization::getText("COMMON.RELEASE_TO_REFRESH"));
    tween(_arrow, ARROW_TURN).rotation(radians(180));
}

bool PullIndicator::finish() {
    setVisible(false);
    _hold.cancel();
    _hint->setText(Localization::getText("COMMON.PULL_TO_REFRESH"));
    // A turn still running would go on rotating the arrow after the reset below.
    killTweensOf(_arrow);
    _arrow->setRotation(0);
    return std::exchange(_isArmed, false);
}

} // namespace cardora
