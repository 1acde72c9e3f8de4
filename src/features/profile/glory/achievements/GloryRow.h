#pragma once

#include "features/profile/glory/data/GloryVO.h"

#include <array>
#include <memory>

namespace cardora {

/// Four achievements side by side; the slots after the last achievement of a page stay empty.
using GloryRow = std::array<std::shared_ptr<GloryVO>, 4>;

} // namespace cardora
