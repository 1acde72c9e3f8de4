#pragma once

#include <QString>

namespace cardora {

/// A dotted version as a number to compare: each part weighs 100 times the next, so "1.2.0" is 10200 and
/// "1.3" is 103. It is 0 when a part does not begin with a number, and wraps beyond 32 bits.
[[nodiscard]] int getVersionNumber(const QString& version);

} // namespace cardora
