#pragma once

#include "features/tournaments/room/WaitingBanner.h"
#include "framework/task/LoginTime.h"

namespace cardora {

/// The minutes and seconds until a tournament starts, counting down by itself from each value it is given.
class TournamentTip : public WaitingBanner {
public:
    TournamentTip();

    void setData(int seconds) override;

protected:
    [[nodiscard]] QString text() const override;

private:
    void tick();

    Timer _tick;
};

} // namespace cardora
