#include "features/gifts/shop/GiftPrices.h"

#include "framework/localization/Localization.h"
#include "platform/core/Clock.h"
#include "util/Formatter.h"

#include <cmath>

namespace cardora::GiftPrices {

namespace {
constexpr double SHORT_FORM_MULTIPLE = 10;
constexpr double MS_PER_DAY = 86'400'000;
} // namespace

double currencyMultiple() {
    return Localization::getText("COMMON.CURRENCY_MULTIPLE").toDouble();
}

QString formatPrice(double price) {
    const auto amount = qint64(price);
    return currencyMultiple() > SHORT_FORM_MULTIPLE ? Formatter::formatBigNumber(amount)
                                                    : Formatter::formatNumberWithSplit(amount);
}

int daysLeft(double expireSeconds) {
    const double now = double(Clock::wallTime().toMSecsSinceEpoch());
    return std::max(0, int(std::ceil((expireSeconds * 1000 - now) / MS_PER_DAY)));
}

} // namespace cardora::GiftPrices
