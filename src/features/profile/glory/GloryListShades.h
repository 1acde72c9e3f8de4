#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// The shades along the top and bottom edges of a page's list, so that rows fade in and out as they scroll.
class GloryListShades {
public:
    /// Adds them over the area of the list, in its parent.
    void addTo(Sprite& page, const QRectF& list);

private:
    Ref<Image> _topOverLay;
    Ref<Image> _bottomOverLay;
};

} // namespace cardora
