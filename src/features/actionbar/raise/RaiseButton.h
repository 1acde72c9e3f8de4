#pragma once

#include "platform/widgets/Button.h"

namespace cardora {

/// One of the raise panel's preset amounts.
class RaiseButton : public Button {
public:
    /// In design pixels.
    static constexpr double HEIGHT = 88;

    RaiseButton(const QString& label, double width);
};

} // namespace cardora
