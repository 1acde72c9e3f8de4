#pragma once

#include "features/login/account/LoginFormPopUp.h"
#include "framework/service/IHttpService.h"

namespace cardora {

/// A page of the second-password gate. It dims the screen by itself instead of being modal, so that only its
/// own buttons and the end of its login close it. Once closed it hears no more replies.
class GatePopUp : public LoginFormPopUp {
public:
    void show();

protected:
    static constexpr double FIELD_WIDTH = 420;
    static constexpr double BUTTON_WIDTH = 180;

    /// The close button leads to the page of that event; without one it abandons the gate.
    GatePopUp(QSizeF size, const char* titleId, std::optional<Event<>> previousPage);

    void initialize() override;
    void closeButtonHandler() override;

    /// Closes this page and has the gate open another.
    void leadTo(Event<> page);

    /// Posts an operation on the second password.
    static void post(const char* act, IHttpService::Params fields, const HttpResultCallback& reply,
                     const HttpFailureCallback& failure = {});

private:
    std::optional<Event<>> _previousPage;
};

} // namespace cardora
