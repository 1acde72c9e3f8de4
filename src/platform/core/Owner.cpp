/*
 * Replacing the shared token expires every weak copy that token() handed out earlier.
 */
#include "platform/core/Owner.h"

namespace cardora {

Owner::Owner() : _token(std::make_shared<const Owner*>(this)) {}

Owner::~Owner() = default;

void Owner::dropCallbacks() {
    _token = std::make_shared<const Owner*>(this);
}

} // namespace cardora
