#pragma once

#include "platform/core/Timeout.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;

/// The arrow and hint above a list that is pulled down. Holding the pull for a moment arms a refresh.
class PullIndicator : public Sprite {
public:
    PullIndicator();

    /// To be given the list's position at each step; it is negative during a pull.
    void follow(double scrollPosition);

    /// Hides and disarms, and tells whether a refresh was armed.
    bool finish();

private:
    void arm();

    bool _isArmed = false;
    Timeout _hold;
    Ref<Image> _arrow;
    Ref<Label> _hint;
};

} // namespace cardora
