#pragma once

#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

/// The small icon button of a page's header, such as its return button.
class HeaderSmallButton : public DynamicHitAreaButton {
public:
    HeaderSmallButton(const Skin& defaultIconTexture, const Skin& downIconTexture);
};

} // namespace cardora
