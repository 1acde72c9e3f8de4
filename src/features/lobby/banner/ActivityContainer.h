#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
struct ActivityEntry;

/// One slide of the rolling banner: an activity's icon over its line of text, centred together on a plate.
class ActivityContainer : public Sprite {
public:
    ActivityContainer(const ActivityEntry& entry, QSizeF size);

private:
    void onIconLoaded();

    Ref<Sprite> _iconBox;
    Ref<Image> _placeholder;
};

} // namespace cardora
