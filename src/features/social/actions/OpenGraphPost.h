#pragma once

#include "platform/core/Value.h"

namespace cardora {

/// A story as the main CGI has prepared it for the social network.
struct OpenGraphPost {
    /// The graph path.
    QString method;
    Value params;
};

} // namespace cardora
