#pragma once

#include "features/login/account/EmailFormPopUp.h"

namespace cardora {

/// What the e-mail login form hands to the login service: the account as typed, trimmed.
struct EmailLogin {
    QString email;
    QString password;
};

/// Asks for the e-mail address and the password of an account.
class MirrunLoginPopUp : public EmailFormPopUp {
public:
    static constexpr Event<EmailLogin> VX_LOGIN{"VX_LOGIN"};
    static constexpr Event<> OPEN_FORGET_PASSWORD{"OPEN_FORGET_PASSWORD"};

    MirrunLoginPopUp();

protected:
    void initialize() override;

private:
    void addFields();
    void addForgetLink();
    void addTip(const QString& defaultEmail);
    void addButtons(bool hasDefaultAccount);

    void fillInDefaultAccount();
    void logIn();
    void forgetPassword();

    Ref<AccountTextInput> _email;
    Ref<AccountTextInput> _password;
};

} // namespace cardora
