#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class DisplayObject;

/// An overlay that shows nothing but takes the taps beside its pop-up, for pop-ups that slide over what lies
/// beneath them without dimming it.
[[nodiscard]] Ref<DisplayObject> clearOverlay();

} // namespace cardora
