#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Timeout.h"

namespace cardora {

class DisplayObject;

/// A white sheet with a word of patience over everything, for the moments after the image picker returns
/// on a phone that rebuilds its pictures then. It goes after a few seconds.
class TexturesRestoringTip : public Owner {
public:
    /// Replaces a sheet that is up.
    void show();
    /// Takes the sheet away: the pictures are back, or it has been up long enough.
    void onTexturesRestored();

private:
    Ref<DisplayObject> _texturesRestoringTipBg;
    Ref<DisplayObject> _stageText;
    Timeout _timeout;
};

} // namespace cardora
