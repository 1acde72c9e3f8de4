#pragma once

#include <QString>

namespace cardora {

struct GiftVO;

/// How the gift pop-ups write prices and lifetimes.
namespace GiftPrices {

/// Whole and grouped by thousands, since it is what the player pays: "20,000", never a rounded "20K".
[[nodiscard]] QString formatPrice(double price);
/// A catalogue gift's price with its currency's name, for that many of it: "20,000 Chip", "5 Vàng".
[[nodiscard]] QString formatPriceOf(const GiftVO& gift, qint64 count = 1);

/// Whole days from now until the end given in seconds since 1970, counting a part of a day as one; 0 once
/// past.
[[nodiscard]] int daysLeft(double expireSeconds);

} // namespace GiftPrices

} // namespace cardora
