#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class TextureAtlas;
class TimelineBundle;

/// The two forms in which an effect is shipped.
enum class EffectType { Frames, Timeline };

/// A loaded effect in its form. Both are null when it could not be loaded.
struct EffectData {
    Ref<TextureAtlas> atlas;
    Ref<TimelineBundle> bundle;
};

} // namespace cardora
