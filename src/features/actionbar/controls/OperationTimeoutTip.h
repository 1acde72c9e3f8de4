#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// The overlay that covers the screen while the player is marked as away. A cash table keeps the seat for a
/// while, whose time left the overlay counts down; a match keeps it to its end, which the overlay says.
class OperationTimeoutTip : public Sprite {
public:
    enum class Hold { ForAWhile, ForTheMatch };

    explicit OperationTimeoutTip(Hold hold = Hold::ForAWhile);

private:
    void showTimeLeft();
    void show(const QString& text);
    void followPopUps();

    Ref<DisplayObject> _shade;
    Ref<DisplayObject> _plate;
    Ref<Label> _label;
    Timer _timer;
};

} // namespace cardora
