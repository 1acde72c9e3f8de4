#pragma once

#include "framework/service/http/RetryingRequest.h"

namespace cardora {

/// Stands between a login and the main page for an account with a second password, until that has been
/// entered once on this device. It opens the gate's pop-ups, which lead to one another by events.
class SecondPasswordGate : public Owner {
public:
    explicit SecondPasswordGate(const Callback<>& enter);

    /// Lets the logged-in player enter: at once, or when the second password has been accepted.
    void admit();

private:
    void onStatus(const QString& text);
    void openPasswordPage();
    void onPasswordAccepted();

    Callback<> _enter;
    RetryingRequest _statusRequest;
};

} // namespace cardora
