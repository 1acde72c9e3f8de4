#pragma once

#include "framework/service/ICommonNativeService.h"

namespace cardora {

/// The device service; on a phone for which the edition has none, the desktop's, so that a login is possible.
[[nodiscard]] ICommonNativeService& loginDevice();

} // namespace cardora
