#pragma once

#include <QString>

/// The edition's currency multiple: how many of its chips make one of the base chips in which the game's
/// fixed amounts are written. The language file sets it ("COMMON.CURRENCY_MULTIPLE", 10000 in this edition),
/// and every amount reckoned from it reads it here, so that a fractional multiple counts alike everywhere.
namespace cardora::Currency {

/// The language file's text read as a decimal number; 0 where it is missing or no number.
[[nodiscard]] double multiple();

/// An amount of base chips in this edition's chips, to the nearest chip.
[[nodiscard]] qint64 chips(double baseChips);

} // namespace cardora::Currency
