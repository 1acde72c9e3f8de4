/*
 * Runs the hub's side of the tutorial: starting stores whom to call back and the player's gift id,
 * then makes the view. Completing leads to the reward or to the quit command, and quitting calls
 * back and removes the view after a short wait. Both ends put the gift id back.
 */
#include "ui/hub/TutorialFlow.h"

#include "domain/CommandEventNames.h"
#include "domain/TutorialReward.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/display/DisplayObject.h"
#include "ui/hub/HubFeatures.h"

namespace cardora {

namespace {

constexpr auto GIFT_FIELD = "user_gift";
/// The view stays while its screen fades.
constexpr auto VIEW_LINGERS = 500ms;

} // namespace

// The features are held by reference, so they must outlive this object; lines filled in later
// still count.
TutorialFlow::TutorialFlow(const HubFeatures& features) : _features(features) {}

void TutorialFlow::userStartTutoriaHandler(const Callback<>& onLeft) {
    _callback = onLeft;
    _userGiftId = userField(GIFT_FIELD).toInt();
    // A view that still stands is not started twice.
    if (*_tutoriaStart || !_features.startTutoria)
        return;
    _tutoriaStart = _features.startTutoria();
    // Away from the main page nothing starts, and there is nothing to wait for.
    if (!*_tutoriaStart)
        std::exchange(*_callback, {})();
}

void TutorialFlow::userCompleteTutoriaHandler() {
    if (isTutorialRewardDue())
        _features.showTutoriaReward();
    else
        context().dispatchEventWith(CommandEventNames::USER_QUIT_TUTORIA);
    restoreGift();
}

void TutorialFlow::userQuitTutoriaHandler() {
    (*_callback)();
    _lingering = setTimeout(VIEW_LINGERS, {this, &TutorialFlow::removeView});
    restoreGift();
}

void TutorialFlow::restoreGift() const {
    // The player's data may already be gone if the login has ended.
    if (const auto user = userData())
        user->set(GIFT_FIELD, _userGiftId);
}

void TutorialFlow::removeView() {
    // The end of a login may have taken the view before the timer fires; then nothing is left to
    // dispose of.
    if (const auto view = std::exchange(*_tutoriaStart, nullptr))
        view->dispose();
}

} // namespace cardora
