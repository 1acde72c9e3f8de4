/*
 * Dresses a growing-touch-area button with the header's skins and an icon for rest and press. The
 * minimum touch size is taken from the skin's natural size, so the skin must be set first, as the
 * base constructor does.
 */
#include "ui/buttons/HeaderSmallButton.h"

#include "framework/Layout.h"

namespace cardora {

namespace {
constexpr QPointF ICON_OFFSET{0, -2};
constexpr QSizeF EXTRA_TOUCH_SIZE{16, 16};
} // namespace

HeaderSmallButton::HeaderSmallButton(const Skin& defaultIconTexture, const Skin& downIconTexture)
    : DynamicHitAreaButton("header-small-btn-up", "header-small-btn-down") {
    setIcon(defaultIconTexture);
    setIcon(ButtonState::Down, downIconTexture);
    setIconOffset(layoutScale(ICON_OFFSET));
    setMinTouchSize(skin().naturalSize() + layoutScale(EXTRA_TOUCH_SIZE));
}

} // namespace cardora
