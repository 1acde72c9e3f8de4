#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// Offers two ways to tie the game account to a login: the social network, or an own e-mail account.
class AccountBindPopUp : public LoginFormPopUp {
public:
    AccountBindPopUp();

    void show();
    void hidePopup();

protected:
    void initialize() override;

private:
    void addRow(const char* iconName, const char* descriptionId, double top, const Callback<>& action);
    void fbButtonTriggered();
    void emailButtonTriggered();
};

} // namespace cardora
