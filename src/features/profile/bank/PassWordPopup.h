#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

class Image;
class newCashPopup;

/// Stands in front of the bank while it has a password: the server checks what was typed, and a right
/// password opens the bank. The password is never kept; it leaves only as its digest.
class PassWordPopup : public LoginFormPopUp {
public:
    PassWordPopup();

    void show();
    /// Closes and empties the field.
    void hide();

    void confirmTriggeredHandler();
    void getCallback(const QString& text);
    void forgetTriggeredHandler();

protected:
    void initialize() override;
    void addToStageHandler() override;

private:
    void showTitle(bool isWrong);

    Ref<Label> _title;
    Ref<Label> _error;
    Ref<Image> _warning;
    Ref<AccountTextInput> _password;
    Ref<Button> _confirm;
    Ref<newCashPopup> _cashPop;
};

} // namespace cardora
