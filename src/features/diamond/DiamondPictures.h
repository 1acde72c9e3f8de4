#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace cardora {

class DisplayObject;

/// Calls `show` once the diamond activity's pictures are loaded, at once when they are. A pop-up that nobody
/// else holds is kept until then, but not past the login.
void whenDiamondPicturesLoaded(const Ref<DisplayObject>& popUp, const Callback<>& show);

} // namespace cardora
