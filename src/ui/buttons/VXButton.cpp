/*
 * Gives press feedback of one kind, a shrink or a glow, chosen by the glow colour. It ends when
 * the touch ends, the button triggers or it leaves the stage, and ending it twice does no harm.
 */
#include "ui/buttons/VXButton.h"

namespace cardora {

VXButton::VXButton() {
    touched.add({this, &VXButton::showFeedback});
    removedFromStage.add({this, &VXButton::endFeedback});
    // The owner's handler sees the button at rest.
    triggered.add({this, &VXButton::endFeedback});
}

Ref<VXButton> VXButton::withIcon(const Skin& image) {
    auto button = make<VXButton>();
    button->setSkin(ICON, {}, false, {}, image);
    return button;
}

Ref<VXButton> VXButton::withText(const QString& txt, const TextFormat& format, const Skin& skin) {
    auto button = make<VXButton>();
    button->setLabelFormat(format);
    button->setSkin(TXT, txt, false, skin);
    return button;
}

// A type without a label or an icon leaves the one set before in place, and the matching argument
// is ignored.
void VXButton::setSkin(Type type, const QString& txt, bool userDefSkin, const Skin& skin, const Skin& image) {
    setSkin(ButtonState::Up, userDefSkin ? Skin("public_btn_bg") : skin);
    if (type == TXT || type == ICON_TXT)
        setLabel(txt);
    if (type == ICON || type == ICON_TXT)
        setIcon(image);
    // This also ends a press in progress, so the scale taken is the one at rest.
    _shrink.takeRestingScale();
    validate();
}

void VXButton::showFeedback(const Touch& touch) {
    if (touch.ended())
        endFeedback();
    if (!touch.began() || !isEnabled())
        return;
    if (_glowColor == BLACK)
        _shrink.press();
    else
        setGlow(_glowColor);
}

void VXButton::endFeedback() {
    // Runs for a glowing button too, where it does nothing unless a press has shrunk it.
    _shrink.release();
    if (_glowColor != BLACK)
        setGlow({});
}

} // namespace cardora
