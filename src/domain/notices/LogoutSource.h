#pragma once

namespace cardora {

/// Where the player asked to log out: the settings ask plainly, the back key offers shortcuts too.
enum class LogoutSource { Settings, BackKey };

} // namespace cardora
