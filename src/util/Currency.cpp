#include "util/Currency.h"

#include "framework/localization/Localization.h"
#include "util/Formatter.h"

#include <cmath>

namespace cardora::Currency {

namespace {
constexpr double SHORT_FORM_MULTIPLE = 10;
} // namespace

double multiple() {
    return Localization::getText("COMMON.CURRENCY_MULTIPLE").toDouble();
}

qint64 chips(double baseChips) {
    return std::llround(baseChips * multiple());
}

QString formatAmount(qint64 amount) {
    return multiple() > SHORT_FORM_MULTIPLE ? Formatter::formatBigNumber(amount)
                                            : Formatter::formatNumberWithSplit(amount);
}

} // namespace cardora::Currency
