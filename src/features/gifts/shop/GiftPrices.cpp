#include "features/gifts/shop/GiftPrices.h"

#include "platform/core/Clock.h"
#include "util/Formatter.h"

#include <cmath>

namespace cardora::GiftPrices {

namespace {
constexpr double MS_PER_DAY = 86'400'000;
} // namespace

QString formatPrice(double price) {
    return Formatter::formatNumberWithSplit(qint64(price));
}

int daysLeft(double expireSeconds) {
    const double now = double(Clock::wallTime().toMSecsSinceEpoch());
    return std::max(0, int(std::ceil((expireSeconds * 1000 - now) / MS_PER_DAY)));
}

} // namespace cardora::GiftPrices
