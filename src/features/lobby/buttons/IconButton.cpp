/*
 * Makes a picture button, adds the click sound ahead of the caller's action and hangs the button
 * on the parent. It is returned unplaced, so the caller sets its position and may add further
 * handlers to triggered.
 */
#include "features/lobby/buttons/IconButton.h"

#include "ui/buttons/VXButton.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr Color GLOW_COLOR = 0x0048FF;

} // namespace

Ref<VXButton> addIconButton(Sprite& parent, const QString& picture, const Callback<>& action,
                            PressFeedback feedback) {
    const auto button = VXButton::withIcon(picture);
    button->setHasClickSound(true);
    if (feedback == PressFeedback::Glow)
        button->setGlowColor(GLOW_COLOR);
    button->triggered.add(&SoundManager::playButtonClickSound);
    button->triggered.add(action);
    parent.addChild(button);
    return button;
}

} // namespace cardora
