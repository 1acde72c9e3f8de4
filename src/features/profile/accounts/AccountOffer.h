#pragma once

#include <QString>

namespace cardora {

/// The chips that an own account brings: 3000 of the edition's base chips.
namespace AccountOffer {

[[nodiscard]] qint64 freeChips();

/// All the digits, grouped by thousands.
[[nodiscard]] QString freeChipsText();

} // namespace AccountOffer

} // namespace cardora
