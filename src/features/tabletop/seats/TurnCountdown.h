#pragma once

#include "platform/core/Timeout.h"

namespace cardora {

class UserSeat;

/// Runs the countdown of the one seat whose turn it is. The player's own cards shake as his turn runs out.
class TurnCountdown : public Owner {
public:
    static constexpr int USUAL_SECONDS = 20;

    [[nodiscard]] int seconds() const { return _seconds; }
    void setSeconds(int seconds);

    /// Null between turns.
    [[nodiscard]] const Ref<UserSeat>& seat() const { return _seat; }

    /// Stops the countdown that runs. Null starts none.
    void start(const Ref<UserSeat>& seat);
    void stop();
    void cancelShake() { _shakeCardTimeout.cancel(); }

private:
    void shakeCardTimeout();

    int _seconds = USUAL_SECONDS;
    Ref<UserSeat> _seat;
    Timeout _shakeCardTimeout;
};

} // namespace cardora
