#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// Five bars that show how quickly the room server answers its heartbeat.
class SignalLabel : public Sprite {
public:
    SignalLabel();

private:
    void onSignal(int milliseconds);
    void showBars(int count);
};

} // namespace cardora
