#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class ScreenNavigator;

/// The root of the game's display tree. It waits for the start-up pictures and then sets up the navigator.
class GameBase : public Sprite {
public:
    GameBase();

protected:
    /// Before the navigator is on the stage, and after it shows the first screen.
    virtual void initialize(ScreenNavigator&) {}
    virtual void afterInitialize(ScreenNavigator&) {}

private:
    void onAssetsComplete();
};

} // namespace cardora
