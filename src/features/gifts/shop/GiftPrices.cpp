/*
 * Turns gift prices and expiry times into what the pop-ups display.
 */
#include "features/gifts/shop/GiftPrices.h"

#include "domain/Amount.h"
#include "domain/gifts/GiftVO.h"
#include "framework/localization/Localization.h"
#include "platform/core/Clock.h"

#include <cmath>

namespace cardora::GiftPrices {

namespace {
constexpr double MS_PER_DAY = 86'400'000;
} // namespace

QString formatPrice(double price) {
    // The conversion cuts off any fraction, so 1.9 is written as 1.
    return Amount(qint64(price));
}

QString formatPriceOf(const GiftVO& gift, qint64 count) {
    const bool inChips = gift.type == GiftVO::CHIPS;
    return Localization::getText(inChips ? "STORE.STORE_POPUP_CHIPS_TEXT" : "STORE.STORE_POPUP_VX_TEXT",
                                 formatPrice(gift.price * double(count)));
}

int daysLeft(double expireSeconds) {
    const double now = double(Clock::wallTime().toMSecsSinceEpoch());
    // With 36 hours left, 1.5 days round up to 2; a negative result is raised to 0.
    return std::max(0, int(std::ceil((expireSeconds * 1000 - now) / MS_PER_DAY)));
}

} // namespace cardora::GiftPrices
