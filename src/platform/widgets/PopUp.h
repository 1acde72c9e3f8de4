#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

/// What the pop-up manager shows above the game. How it answers a wish to be rid of it is its own affair.
class PopUp : public Control {
public:
    enum class Dismissal { BackKey, OverlayTap };

    /// The player pressed back, or tapped beside the pop-up, while it was on top. By default it closes.
    virtual void dismiss(Dismissal how);

    [[nodiscard]] bool isOpen() const;
};

} // namespace cardora
