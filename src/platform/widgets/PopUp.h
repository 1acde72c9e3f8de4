#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

/// What the pop-up manager shows above the game. How it answers a wish to be rid of it is its own affair.
class PopUp : public Control {
public:
    /// The player pressed back or tapped the overlay while this was the topmost modal pop-up, or all pop-ups
    /// are being closed. By default it closes; one that stays is still removed in the last case.
    virtual void dismiss();

    [[nodiscard]] bool isOpen() const;
};

} // namespace cardora
