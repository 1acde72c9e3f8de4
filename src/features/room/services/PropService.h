#pragma once

#include "platform/core/Owner.h"

namespace cardora {

/// Counts, lists, throws and uses the player's props, all through the main CGI.
class PropService : public Owner {
public:
    PropService();

    static void loadThrowableCount();
};

} // namespace cardora
