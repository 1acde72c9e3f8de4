#pragma once

#include "platform/widgets/PopUp.h"

namespace cardora {

class AccountTextInput;

/// The full-screen page that makes an own e-mail account of the player: the e-mail and the password twice.
/// It slides down from above and back up; the back key leaves it as its return button does.
class CreateMirrunAccountPopUp : public PopUp {
public:
    void show();
    void hide();

    void dismiss() override;

protected:
    void initialize() override;

private:
    Ref<AccountTextInput> addField(const char* promptId, bool isMasked, bool isEmail, double top);
    void onCreateBtn();
    void onHasAccountBtn();
    void onInputFocusOut(AccountTextInput& left);
    void onConfirmInputEnter();
    void onComplete();

    Ref<AccountTextInput> _emailInput;
    Ref<AccountTextInput> _passwordInput;
    Ref<AccountTextInput> _confirmInput;
    bool _isArmed = false;
    bool _isLeaving = false;
};

} // namespace cardora
