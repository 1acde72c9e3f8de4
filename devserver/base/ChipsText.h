#pragma once

#include "devserver/base/Units.h"

#include <QString>

namespace cardora::devserver {

/// An amount of chips in the servers' own texts, whole and grouped as the game writes an amount given or
/// paid: "20,000 chip".
[[nodiscard]] QString chipsText(Chips chips);

/// An amount of chips or of money without its unit: "20,000".
[[nodiscard]] QString groupedAmount(qint64 amount);

} // namespace cardora::devserver
