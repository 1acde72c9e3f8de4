#pragma once

#include "features/login/account/EmailFormPopUp.h"

namespace cardora {

/// Asks for the address to which a new password is to be mailed.
class ForgetPasswordPopUp : public EmailFormPopUp {
public:
    /// Carries the address.
    static constexpr Event<QString> FORGET_PASSWORD{"FORGET_PASSWORD"};

    ForgetPasswordPopUp();

protected:
    void initialize() override;

private:
    void submit();

    Ref<AccountTextInput> _email;
};

} // namespace cardora
