#pragma once

#include "features/login/screen/LoginButton.h"
#include "platform/core/Timeout.h"

namespace cardora {

/// The ways of logging in that this device offers, one below the other at the right of the screen.
/// A tap announces the choice as "DO_LOGIN".
class LoginButtonColumn : public Sprite {
public:
    LoginButtonColumn();

    /// The buttons slide in from the right, one after the other.
    void slideIn(Duration time);

    /// The buttons light up in turn, again and again, until the column leaves the stage.
    void startGlows();

private:
    Ref<LoginButton> addButton(const QString& loginType, const LoginButton::Look& look,
                               const QString& lastAccount = {});
    void removeGuestButton();
    void layOut();
    void stopGlows();

    std::vector<Ref<LoginButton>> _buttons;
    Ref<LoginButton> _guestButton;
    Timeout _glowCycle;
};

} // namespace cardora
