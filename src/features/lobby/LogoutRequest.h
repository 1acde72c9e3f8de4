#pragma once

#include "domain/notices/LogoutSource.h"

namespace cardora {

/// False while a web page covers the game, and for a login that its own platform ends.
[[nodiscard]] bool acceptsLogoutRequests();
/// The back key gets the logout pop-up with its shortcuts, the settings a plain question.
void confirmLogout(LogoutSource source);

} // namespace cardora
