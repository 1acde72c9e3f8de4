#pragma once

#include "platform/widgets/Control.h"

namespace cardora {

/// One page of the game, as large as the stage. It leaves by dispatching a transition event on itself.
class Screen : public Control {
public:
    /// The hardware keys, while this is the active screen.
    virtual void onBackKey() {}
    virtual void onMenuKey() {}
};

} // namespace cardora
