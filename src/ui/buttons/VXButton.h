#pragma once

#include "platform/widgets/Button.h"
#include "ui/buttons/PressShrink.h"

namespace cardora {

/// A button that shrinks while pressed, or lights up if it has a glow colour. It makes no sound of its own.
class VXButton : public Button {
public:
    enum Type { TXT, ICON_TXT, ICON, SKIN };

    VXButton();

    /// The icon alone.
    [[nodiscard]] static Ref<VXButton> withIcon(const Skin& image);

    /// A label on a skin.
    [[nodiscard]] static Ref<VXButton> withText(const QString& txt, const TextFormat& format,
                                                const Skin& skin);

    /// Lays the button out at once, on the round default background if `userDefSkin` and else on `skin`.
    /// The present scale becomes the one to which the button returns after a press.
    void setSkin(Type type, const QString& txt = {}, bool userDefSkin = true, const Skin& skin = {},
                 const Skin& image = {});
    using Button::setSkin;

    /// A note for the owner, whose handler plays the click.
    [[nodiscard]] bool hasClickSound() const { return _hasClickSound; }
    void setHasClickSound(bool hasClickSound) { _hasClickSound = hasClickSound; }

    /// Black stands for no glow.
    void setGlowColor(Color color) { _glowColor = color; }

private:
    void showFeedback(const Touch& touch);
    void endFeedback();

    PressShrink _shrink{*this};
    Color _glowColor = BLACK;
    bool _hasClickSound = false;
};

} // namespace cardora
