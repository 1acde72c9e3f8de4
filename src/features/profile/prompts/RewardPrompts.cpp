/*
 * Decides which prompts follow once a reward window has closed. The login reward's closing runs
 * the account reminder and the password prompt and then goes on to everything that the register
 * reward's closing does. The decisions rest on the user's fields, the stored cookies and one model
 * flag, and most prompts are opened by sending an event.
 */
#include "features/profile/prompts/RewardPrompts.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/LoginTypes.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/rewards/invite/NewInviteCodePopup.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Clock.h"

namespace cardora {

namespace {

constexpr auto INVITE_CODE_DELAY = 2000ms;

bool isLoggedInAs(const char* loginType) {
    return cookieService().readString(CookieKeys::LOGIN_TYPE) == loginType;
}

} // namespace

void RewardPrompts::onLoginRewardRemoved() {
    remindOfAccount();
    askForNewPassword();
    onRegisterRewardRemoved();
}

void RewardPrompts::onRegisterRewardRemoved() {
    // The pop-up waits two seconds, while the message below is sent at once, so the dialog comes
    // first when both apply.
    if (userField("inviteCodeStatus").toString() == "1")
        setTimeout(INVITE_CODE_DELAY, {this, [] { showInviteCode(); }});
    const Value message = userField("inviteCodeMsg");
    // A field that is missing, not a text or empty opens no dialog.
    if (message.isString() && !message.toString().isEmpty())
        context().dispatchEventWith(UIEventNames::OPEN_DIALOG, DialogRequest{.message = message.toString()});
}

void RewardPrompts::remindOfAccount() {
    // With no stored time the default of 0 makes the elapsed time count from 1970, so a first
    // reminder passes the interval test.
    const double shownAt = cookieService().readNumber(CookieKeys::OPEN_ACCOUNT_TIP_TIME, 0);
    const double sinceShown = double(Clock::wallTime().toMSecsSinceEpoch()) - shownAt;
    // All conditions must hold: no email, a guest login, more than 259,200,000 ms (three days)
    // since the last reminder, and the switch not turned off. An unset switch counts as on.
    if (userField("email").toString().isEmpty() && isLoggedInAs(LoginTypes::LOGIN_TYPE_GUEST) &&
        sinceShown > ACCOUNT_TIP_INTERVAL_MS &&
        cookieService().readBoolean(CookieKeys::OPEN_ACCOUNT_TIP_SWITCH, true))
        context().dispatchEventWith(CommandEventNames::OPEN_CREATE_ACCOUNT_TIP);
}

void RewardPrompts::askForNewPassword() {
    if (model().getData(ModelKeys::NEED_RESET_PASSWORD) && isLoggedInAs(LoginTypes::LOGIN_TYPE_VX))
        context().dispatchEventWith(CommandEventNames::OPEN_MODIFY_PASSWORD);
    // Dropped whether or not the prompt was opened, so a later closing does not ask again.
    model().setData(ModelKeys::NEED_RESET_PASSWORD, false);
}

void RewardPrompts::showInviteCode() {
    make<NewInviteCodePopup>()->show();
}

} // namespace cardora
