#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Timeout.h"

namespace cardora {

/// What follows the closing of the daily and the newcomer's reward: the reminder to make an account, the
/// change of a password that was reset, and the inviter's code. The wait for the code ends with the login.
class RewardPrompts : public Owner {
public:
    static constexpr auto ACCOUNT_TIP_INTERVAL_MS = 259'200'000.0;

    RewardPrompts();

    void onLoginRewardRemoved();
    void onRegisterRewardRemoved();

private:
    static void remindOfAccount();
    static void askForNewPassword();
    void showInviteCode();

    Timeout _inviteCodeWait;
};

} // namespace cardora
