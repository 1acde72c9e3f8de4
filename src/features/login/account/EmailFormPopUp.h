#pragma once

#include "features/login/account/LoginFormPopUp.h"

namespace cardora {

/// A form that asks for the account's e-mail address, and starts out with the one used last.
/// It sends no request: it hands what was typed to its opener by an event on itself.
class EmailFormPopUp : public LoginFormPopUp {
public:
    void show() { open(); }

protected:
    using LoginFormPopUp::LoginFormPopUp;

    Ref<AccountTextInput> addEmailField(double top, double width);

    static void fill(AccountTextInput& field, const QString& text);

    /// Whether the field's last check has passed. One that has not is marked as wrong.
    [[nodiscard]] static bool passes(AccountTextInput& field);
};

} // namespace cardora
