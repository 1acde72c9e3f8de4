#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// What setting and changing the bank's password share: a password and its repetition, checked as each
/// field is left, and a confirm button. Leaving the screen empties both fields.
class BankPasswordForm : public LoginFormPopUp {
public:
    void show();
    void hide();

protected:
    BankPasswordForm();

    void initialize() override;
    void removeFromStageHandler() override;

    /// Both fields marked correct and the password of an allowed length; otherwise marks and tips.
    [[nodiscard]] bool accepts();
    [[nodiscard]] QString passwordDigest() const;
    [[nodiscard]] QString confirmationDigest() const;

    virtual void onConfirm() = 0;

    Ref<AccountTextInput> _passwordInput;
    Ref<AccountTextInput> _confrimPasswordInput;

private:
    void onInputFocusOut(AccountTextInput& left);

    bool _isArmed = false;
};

} // namespace cardora
