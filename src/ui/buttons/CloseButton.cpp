/*
 * Makes the shared close button, which brings its click sound and growing touch area from
 * DynamicHitAreaButton. The corner is in the pop-up's own coordinates, as the button becomes its
 * child.
 */
#include "ui/buttons/CloseButton.h"

#include "platform/display/Sprite.h"
#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

Ref<Button> makeCloseButton() {
    const auto button = make<DynamicHitAreaButton>("common-close-btn-up", "common-close-btn-down");
    button->setName("close");
    return button;
}

void addCloseButton(Sprite& popUp, QPointF corner, const Callback<>& close) {
    const auto button = makeCloseButton();
    button->centerAt(corner);
    button->triggered.add(close);
    popUp.addChild(button);
}

} // namespace cardora
