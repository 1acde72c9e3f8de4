/*
 * Works out which amounts a buy-in slider may offer. The constructor fixes a minimum of at least 1
 * and a maximum no lower than that. validMaximum() then caps the maximum by the money, and the
 * other amounts and positions build on it.
 */
#include "features/tabletop/buyin/BuyInRange.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr int USUAL_STOPS = 20;
constexpr double STEP = BuyInRange::FULL_TRAVEL / (USUAL_STOPS - 1);
constexpr double POSITION_TOLERANCE = 0.0005;

/// A table without a minimum gets the usual stops.
qint64 firstStop(qint64 tableMinimum, qint64 tableMaximum) {
    // No minimum and a maximum of 1000 give a first stop of 50.
    return tableMinimum > 0 ? tableMinimum : std::max<qint64>(1, tableMaximum / USUAL_STOPS);
}

} // namespace

BuyInRange::BuyInRange(qint64 tableMinimum, qint64 tableMaximum, qint64 money)
    : _minimum(firstStop(tableMinimum, tableMaximum)), _maximum(std::max(_minimum, tableMaximum)),
      _money(money) {}

qint64 BuyInRange::validMaximum() const {
    return isAffordable() ? std::min(_money, _maximum) : 0;
}

qint64 BuyInRange::defaultAmount() const {
    return isAffordable() ? std::clamp(_maximum / 2, _minimum, validMaximum()) : 0;
}

double BuyInRange::topPosition() const {
    return offersAChoice() ? (double(validMaximum()) / double(_minimum) - 1) * STEP : 0;
}

double BuyInRange::startPosition() const {
    if (!offersAChoice())
        return 0;
    const double share = double(defaultAmount() - _minimum) / double(_maximum - _minimum);
    return std::min(share * FULL_TRAVEL, topPosition());
}

qint64 BuyInRange::amountAt(double position) const {
    // The top gives the exact limit, not a whole step: with a minimum of 100 and a limit of 720 it
    // yields 720, where rounding would give 700.
    if (position >= topPosition() - POSITION_TOLERANCE)
        return validMaximum();
    const double stop = double(_minimum) * (std::round(position / STEP) + 1);
    return stop < double(validMaximum()) ? qint64(stop) : validMaximum();
}

} // namespace cardora
