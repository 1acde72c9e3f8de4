#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;

/// The daily tasks' icon: a calendar leaf with the day of the month of the servers' day, whose tasks it
/// opens.
class TaskIcon : public Sprite {
public:
    TaskIcon();

    void resetDate();

private:
    Ref<Image> _leaf;
    Ref<Label> _day;
};

} // namespace cardora
