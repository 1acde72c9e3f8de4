#pragma once

#include "platform/core/Timeout.h"
#include "platform/display/Sprite.h"

namespace cardora {

class VXAnimation;

/// What lies behind the main page's controls: the card room, its drifting lights and the hostess.
/// The two clips exist only between `start` and `stop`.
class MainPageScenery : public Sprite {
public:
    MainPageScenery();

    void start();
    void stop();

private:
    void addRoom();
    void fadeCharacterIn();
    void animateCharacter();

    Ref<Sprite> _characterLayer;
    Ref<VXAnimation> _lights;
    Ref<VXAnimation> _character;
    Timeout _characterStart;
};

} // namespace cardora
