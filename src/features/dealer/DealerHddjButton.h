#pragma once

#include "platform/widgets/Control.h"
#include "util/TouchHelper.h"

namespace cardora {

/// One prop in the dealer panel's strip. Dragging the strip does not trigger it.
class DealerHddjButton : public Control {
public:
    /// In design pixels.
    static constexpr double SIDE = 80;

    explicit DealerHddjButton(int hddjId);

    /// Gives the prop's id.
    Signal<int> triggered;

private:
    void onTouch(const Touch& touch);

    int _hddjId;
    TouchHelper _touchHelper;
};

} // namespace cardora
