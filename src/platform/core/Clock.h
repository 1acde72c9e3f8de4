#pragma once

#include "platform/core/Duration.h"

#include <QDateTime>

/// The only source of time. It follows the system's clocks until a test takes it over.
namespace cardora::Clock {

/// Time since the program started; it never goes back.
[[nodiscard]] Duration now();

/// The local date and time.
[[nodiscard]] QDateTime wallTime();

/// Stops the clock at the given date; from then on only `step` moves it.
void freeze(const QDateTime& wallTime);
void step(Duration time);

} // namespace cardora::Clock
