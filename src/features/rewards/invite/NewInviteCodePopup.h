#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class AccountTextInput;
class Button;
class Image;

/// Where a player who was invited types the inviter's code, which the server rewards. The back key and a
/// tap beside it leave it open; its close button closes it.
class NewInviteCodePopup : public DefaultPopUp {
public:
    /// The glow behind the gift turns by this much every frame, in radians.
    static constexpr double ROTATION_VELOCITY = 0.010471975511965976;

    NewInviteCodePopup();

    void show();
    void hide();
    void dismiss() override {}

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void confirmHandler();
    void getData(const QString& text);
    void turnGlow();

    Ref<AccountTextInput> _code;
    Ref<Button> _confirm;
    Ref<Image> _glow;
};

} // namespace cardora
