#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// A new password for the own account in use, and its repetition.
class ModifyPasswordPopUp : public LoginFormPopUp {
public:
    ModifyPasswordPopUp();

    void show();
    void hide();

protected:
    void initialize() override;
    void removeFromStageHandler() override;

private:
    void onOperationBtn();
    void onInputFocusOut(AccountTextInput& left);
    void onConfirmInputEnter();

    Ref<AccountTextInput> _passwordInput;
    Ref<AccountTextInput> _confirmInput;
};

} // namespace cardora
