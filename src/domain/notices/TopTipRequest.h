#pragma once

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

class DisplayObject;

/// A banner to slide in at the top of the screen.
struct TopTipRequest {
    /// The server's notices and the players' loudspeakers have an icon and a style of their own.
    enum class Type { PLAIN, BROADCAST, LABA };

    QString message;
    Ref<DisplayObject> image;

    /// A tip replaces another that has the same key.
    QString key;
    Type type = Type::PLAIN;
    Ref<DisplayObject> button;
};

} // namespace cardora
