#pragma once

#include "platform/core/Duration.h"

#include <cstdint>

namespace cardora::devserver {

using Chips = std::int64_t;
using Uid = std::int32_t;

} // namespace cardora::devserver
