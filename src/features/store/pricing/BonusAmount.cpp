#include "features/store/pricing/BonusAmount.h"

#include <cmath>
#include <cstdlib>

namespace cardora {

namespace {

constexpr int WHOLE = 100;
/// An amount with a fraction is taken to this many parts of one.
constexpr qint64 FRACTION_PARTS = 1'000'000;

/// Wide enough for any amount times any percentage.
__extension__ using Wide = __int128;

/// An amount as a whole number of parts.
struct Exact {
    Wide parts;
    Wide perUnit;
};

Exact exactOf(double amount) {
    if (amount == std::floor(amount))
        return {Wide(std::llround(amount)), 1};
    return {Wide(std::llround(amount * FRACTION_PARTS)), FRACTION_PARTS};
}

qint64 divide(Wide numerator, Wide denominator, Rounding rounding) {
    Wide quotient = numerator / denominator;
    const Wide rest = numerator % denominator;
    if (rest != 0 && (rest < 0) == (denominator < 0) && rounding == Rounding::Up)
        ++quotient;
    if (rest != 0 && (rest < 0) != (denominator < 0) && rounding == Rounding::Down)
        --quotient;
    return qint64(quotient);
}

} // namespace

qint64 discountedAmount(double amount, int percent, Rounding rounding) {
    if (!std::isfinite(amount))
        return 0;
    const Exact exact = exactOf(amount);
    if (percent > 0)
        return divide(exact.parts * (WHOLE + percent), exact.perUnit * WHOLE, rounding);
    if (percent < 0 && percent > -WHOLE)
        return divide(exact.parts * WHOLE, exact.perUnit * (WHOLE + percent), rounding);
    return divide(exact.parts, exact.perUnit, rounding);
}

long double amountWithBonus(double amount, int percent) {
    const Exact exact = exactOf(amount);
    const Wide magnitude = std::abs(percent);
    return static_cast<long double>(exact.parts * (WHOLE + magnitude)) /
           static_cast<long double>(exact.perUnit * WHOLE);
}

} // namespace cardora
