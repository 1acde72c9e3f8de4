#pragma once

#include "framework/module/ModuleBase.h"

#include <memory>

namespace cardora {

class AccountRequests;
class GloryLoader;
class GloryPopUp;
class RewardPrompts;
class UserInfoEditPopupPage;
struct UserInfoEdit;

/// The controller of the player's own corner: it loads the records that the details panel shows, saves the
/// profile, loads the achievements and statistics, opens the bank and the account pop-ups and runs the
/// account requests, and prompts after the rewards.
class UserInfoModule : public ModuleBase {
public:
    UserInfoModule();
    ~UserInfoModule() override;

    void initialize() override;

    /// Offers the VIP cards to a player who may not guard the bank.
    static void bankvipPopup();

private:
    void onLoggedIn();
    void loadUserDetailInfo();
    void onUserDetailInfo(const QString& text);
    void onModifyUserInfo(const UserInfoEdit& edit);

    void openGlory();
    void listenForTheBank();

    std::unique_ptr<RewardPrompts> _prompts;
    std::unique_ptr<GloryLoader> _glory;
    std::unique_ptr<AccountRequests> _accounts;
    Ref<GloryPopUp> _gloryPopup;
    Ref<UserInfoEditPopupPage> _userInfoEditPage;
};

} // namespace cardora
