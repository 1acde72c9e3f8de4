#pragma once

#include "platform/widgets/Button.h"

namespace cardora {

class VXAnimation;

/// The button of one way of logging in: a caption, perhaps the account last used beneath it, and a glow.
class LoginButton : public Button {
public:
    /// In design pixels.
    struct Look {
        const char* captionId;
        const char* skin;
        const char* icon;
        const char* glowLinkage;
        QPointF glowOffset;
        Duration glowDelay;
    };

    LoginButton(const Look& look, const QString& lastAccount);

    /// Plays the glow once, after the look's delay.
    void flash();
    void stopFlashing();

private:
    void addSecondLine(const QString& text);

    Look _look;
    Ref<VXAnimation> _glow;
};

} // namespace cardora
