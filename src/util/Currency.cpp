/*
 * Reads the multiple afresh at each call and rounds the product to whole chips.
 */
#include "util/Currency.h"

#include "framework/localization/Localization.h"

#include <cmath>

namespace cardora::Currency {

double multiple() {
    return Localization::getText("COMMON.CURRENCY_MULTIPLE").toDouble();
}

qint64 chips(double baseChips) {
    // Halves go away from zero: 2.5 becomes 3.
    return std::llround(baseChips * multiple());
}

} // namespace cardora::Currency
