#pragma once

namespace cardora {

/// True while the application is in the background, where purely visual work is skipped.
[[nodiscard]] bool isAppDeactivated();

} // namespace cardora
