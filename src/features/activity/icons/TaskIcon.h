#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;

/// The daily tasks' icon: a calendar leaf with today's day of the month.
class TaskIcon : public Sprite {
public:
    TaskIcon();

    void resetDate();

private:
    Ref<Image> _leaf;
    Ref<Label> _day;
};

} // namespace cardora
