#pragma once

#include <QtGlobal>

namespace cardora {

enum class Rounding { Down, Up };

/// What an amount becomes with a discount in whole per cent: above 0 that much more, below 0 as much as the
/// price cut buys. Worked out exactly, then rounded: 100,000 with 15 % is 115,000, never 114,999. A cut of
/// 100 % or more counts as none.
[[nodiscard]] qint64 discountedAmount(double amount, int percent, Rounding rounding);

/// The amount with that much more, whatever the sign of the discount: what one unit of money buys is worked
/// out from it.
[[nodiscard]] long double amountWithBonus(double amount, int percent);

} // namespace cardora
