#pragma once

#include "features/login/gate/GatePopUp.h"

namespace cardora {

/// Asks for the second password: the only way through the gate.
class FbLoginPasswordPopUp : public GatePopUp {
public:
    /// The callback runs once, after the pop-up has gone, when the server has accepted the password.
    explicit FbLoginPasswordPopUp(const Callback<>& confirmCallback);

protected:
    void initialize() override;

private:
    void check();
    void onChecked(const QString& reply);
    void onNetworkFailure();

    Callback<> _confirmCallback;
    Ref<AccountTextInput> _password;
    Ref<Label> _tip;
    Ref<Button> _findButton;
};

} // namespace cardora
