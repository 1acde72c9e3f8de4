#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class DisplayObject;

/// Asks for the card of a player who is not at this table.
struct UserCardRequest {
    int uid = 0;

    /// The row that was tapped, if any.
    WeakRef<DisplayObject> parent;
};

} // namespace cardora
