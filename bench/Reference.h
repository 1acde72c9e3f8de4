#pragma once

#include "bench/FrameTimes.h"

#include <QSize>

namespace cardora {

/// The yardstick for a frame: a background and 600 sprites of 64 design pixels, drawn 1:1 by a plain painter.
[[nodiscard]] FrameTimes measureReference(QSize screen);

} // namespace cardora
