#pragma once

#include "platform/core/Owner.h"

namespace cardora {

/// What follows the closing of the daily and the newcomer's reward: the reminder to make an account, the
/// change of a password that was reset, and the inviter's code. Each closing waits for a code pop-up of its
/// own, and every wait ends with the login.
class RewardPrompts : public Owner {
public:
    static constexpr auto ACCOUNT_TIP_INTERVAL_MS = 259'200'000.0;

    void onLoginRewardRemoved();
    void onRegisterRewardRemoved();

private:
    static void remindOfAccount();
    static void askForNewPassword();
    static void showInviteCode();
};

} // namespace cardora
