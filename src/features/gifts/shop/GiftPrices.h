#pragma once

#include <QString>

namespace cardora {

/// How the gift pop-ups write prices and lifetimes.
namespace GiftPrices {

/// The short form where the currency's multiple is above ten, thousands separators otherwise.
[[nodiscard]] QString formatPrice(double price);

/// Whole days from now until the end given in seconds since 1970, counting a part of a day as one; 0 once
/// past.
[[nodiscard]] int daysLeft(double expireSeconds);

} // namespace GiftPrices

} // namespace cardora
