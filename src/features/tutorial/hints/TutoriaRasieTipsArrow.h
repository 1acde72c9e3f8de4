#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// An arrow whose head climbs and sinks while its shaft stretches behind it: the upward drag of the raise
/// slider.
class TutoriaRasieTipsArrow : public Sprite {
public:
    TutoriaRasieTipsArrow();

private:
    void onFrame();

    Ref<Image> _head;
    Ref<Image> _body;
    /// Design pixels a frame, downwards.
    int _speed = 0;
};

} // namespace cardora
