#pragma once

#include "features/tournaments/room/WaitingBanner.h"

namespace cardora {

/// How many players a sit-and-go table still waits for.
class KnockoutTip : public WaitingBanner {
protected:
    [[nodiscard]] QString text() const override;
};

} // namespace cardora
