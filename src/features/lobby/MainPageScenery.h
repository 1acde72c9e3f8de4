#pragma once

#include "platform/core/Timeout.h"
#include "platform/display/Sprite.h"

#include <QSize>

namespace cardora {

class Texture;
class VXAnimation;

/// What lies behind the main page's controls: the card room, its drifting lights and the hostess.
/// The two clips exist only between `start` and `stop`.
class MainPageScenery : public Sprite {
public:
    /// The part of the room's picture that the stage shows, the scale that fills the stage with it, and its
    /// size there in pixels.
    struct Room {
        Ref<Texture> picture;
        double scale = 1;
        QSize shown;
    };

    /// The room as the stage shows it, made anew at each call.
    [[nodiscard]] static Room room();

    explicit MainPageScenery(const Room& room);

    void start();
    void stop();

private:
    void addRoom(const Room& room);
    void fadeCharacterIn();
    void animateCharacter();

    Ref<Sprite> _characterLayer;
    Ref<VXAnimation> _lights;
    Ref<VXAnimation> _character;
    Timeout _characterStart;
};

} // namespace cardora
