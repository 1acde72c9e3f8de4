#pragma once

#include "platform/core/Timeout.h"
#include "platform/core/Timer.h"

namespace cardora {

/// Paces the room link's heartbeats and waits for their echoes. The table's signal bars show how long each
/// one takes.
class RoomHeartbeat : public Owner {
public:
    RoomHeartbeat();

    /// It is time to send one.
    Signal<> due;

    /// Raised at the third miss in a row, and at every further one.
    Signal<> lost;

    void start();
    void stop();
    void onEcho();

private:
    void beat();
    void onMiss();
    void showDelay() const;

    forTheRun::Timer _pace;
    Timeout _echoWait;
    Duration _sentAt{};
    int _misses = 0;
};

} // namespace cardora
