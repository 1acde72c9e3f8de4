#pragma once

#include "framework/task/LoginTime.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// A hand that reaches in and taps, with a ring that bursts under the fingertip. Its origin is the point
/// tapped.
class TutoriaTipsHanderAnimation : public Sprite {
public:
    TutoriaTipsHanderAnimation();

private:
    void tap();
    void stop();

    Ref<Image> _ring;
    Ref<Image> _hand;
    Timer _timer;
};

} // namespace cardora
