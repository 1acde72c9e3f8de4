#pragma once

#include "domain/notices/TopTipRequest.h"
#include "platform/text/TextFormat.h"

namespace cardora {

/// One tip as the banner shows it. Pictures and buttons compare by identity.
struct TopTipData {
    /// May hold simple markup.
    QString message;
    TextFormat format;
    Ref<DisplayObject> img;
    QString key;
    /// Whether the picture stands on the turning glow.
    bool hasImgLight = false;
    Ref<DisplayObject> button;

    bool operator==(const TopTipData&) const = default;
};

} // namespace cardora
