/*
 * Builds the wheel's fixed surroundings and its turning face in one sprite, centred on the origin.
 * Children added later lie above earlier ones, which gives the order frame, lights, face, pointer,
 * button. The pointer is a child of the stand and not of the face, so it stays still while the
 * face turns.
 */
#include "features/wheel/face/WheelStand.h"

#include "features/wheel/face/RimLights.h"
#include "features/wheel/face/Wheel.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"

namespace cardora {

namespace {

constexpr double LIGHTS_INSET = 20;

} // namespace

WheelStand::WheelStand(QLatin1StringView wheelType) {
    const auto leftHalf = add<Image>("act-wheel-turn-background");
    const double half = leftHalf->width();
    leftHalf->setPosition(-half, -leftHalf->height() / 2);
    const auto rightHalf = add<Image>("act-wheel-turn-background");
    // The picture is half a frame; mirrored, it runs leftwards from x = half back to 0.
    rightHalf->setScaleX(-1);
    rightHalf->setPosition(half, -rightHalf->height() / 2);

    _lights = add<RimLights>(half - layoutScale(LIGHTS_INSET));
    _face = add<Wheel>(wheelType);
    const auto pointer = add<Image>("act-wheel-turn-button-arrow");
    pointer->setPivot({pointer->width() / 2, pointer->height()});

    _turnButton = add<Button>("act-wheel-turn-button-up", "act-wheel-turn-button-down",
                              "act-wheel-turn-button-disabled");
    _turnButton->setName("turn");
    _turnButton->setIcon(ButtonState::Up, "act-wheel-turn-button-text-up");
    _turnButton->setIcon(ButtonState::Down, "act-wheel-turn-button-text-down");
    _turnButton->setIcon(ButtonState::Disabled, "act-wheel-turn-button-text-disabled");
    // The pivot below is taken from the button's size, which must be settled first.
    _turnButton->validate();
    _turnButton->setPivot({_turnButton->width() / 2, _turnButton->height() / 2});
}

} // namespace cardora
