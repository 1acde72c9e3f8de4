#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// The overlay that covers the screen while the player is marked as away, and counts the time left down.
class OperationTimeoutTip : public Sprite {
public:
    OperationTimeoutTip();

private:
    void showTimeLeft();
    void followPopUps();

    Ref<DisplayObject> _shade;
    Ref<DisplayObject> _plate;
    Ref<Label> _label;
    Timer _timer;
};

} // namespace cardora
