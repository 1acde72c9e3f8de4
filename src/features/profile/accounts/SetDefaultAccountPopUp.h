#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// Makes an existing own account the device's default one: its e-mail and password, which the server checks.
class SetDefaultAccountPopUp : public LoginFormPopUp {
public:
    SetDefaultAccountPopUp();

    void show();
    void hide();

protected:
    void initialize() override;
    void removeFromStageHandler() override;

private:
    void onOperationBtn();
    void onConfirmInputEnter();

    Ref<AccountTextInput> _emailInput;
    Ref<AccountTextInput> _passwordInput;
};

} // namespace cardora
