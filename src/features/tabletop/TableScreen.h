#pragma once

#include "domain/Card.h"
#include "platform/widgets/Screen.h"

#include <array>

namespace cardora {

/// What the features at a table may ask of the screen that puts them together. They lie beneath the screen,
/// so they know it by this face alone.
class TableScreen : public Screen {
public:
    /// Takes the touches that nothing else does.
    [[nodiscard]] virtual DisplayObject& gameBackground() const = 0;
    /// As dealt, whether shown or withheld for the run-out.
    [[nodiscard]] virtual const std::array<Card, 5>& publicCardArr() const = 0;

    virtual void returnToHall() = 0;
    /// Into a new table of the sit-and-go server just left.
    virtual void playAgain() = 0;
};

} // namespace cardora
