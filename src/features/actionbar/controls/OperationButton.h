#pragma once

#include "ui/buttons/DynamicHitAreaButton.h"

namespace cardora {

/// One of the green buttons with which the player acts.
class OperationButton : public DynamicHitAreaButton {
public:
    /// The style of the labels on the action buttons and on the boxes.
    [[nodiscard]] static TextFormat labelFormat(QRgb color);

    explicit OperationButton(const QString& label);
};

} // namespace cardora
