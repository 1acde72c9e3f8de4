/*
 * Maps slider travel to chips in two stretches, each counted in whole round units. The constructor
 * picks both units from the range and the small blind, and fits the coarse stretch to the chips
 * that the fine one leaves over.
 */
#include "features/actionbar/raise/RaiseScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cardora {

namespace {

constexpr double FINE_TRAVEL = 38.2;
constexpr double COARSE_SHARE = 0.618;
constexpr double SHARE_PER_POINT = 0.01;

// From the tenth entry on, each is ten times the one three places before: 100, 200, 500 give 1000,
// 2000, 5000.
constexpr auto CHIP_SCALE = [] {
    std::array<qint64, 37> units{1, 2, 5, 10, 25, 50, 100, 200, 500};
    for (std::size_t index = 9; index < units.size(); ++index)
        units[index] = units[index - 3] * 10;
    return units;
}();
static_assert(CHIP_SCALE.back() == 1'000'000'000'000);

/// In small blinds: a range above `range` moves by `step`.
struct FineStep {
    double range;
    double step;
};

constexpr FineStep FINE_STEPS[] = {{400, 4}, {200, 2}, {100, 1}, {50, 0.5}};

double fineStepFor(double range, double smallBlind) {
    for (const FineStep& each : FINE_STEPS) {
        // The widest limit is tested first. With a small blind of 10, a range of 3000 passes 200
        // blinds but not 400, and gives a step of 20.
        if (range > each.range * smallBlind)
            return each.step * smallBlind;
    }
    return range * SHARE_PER_POINT;
}

} // namespace

qint64 RaiseScale::roundU(double step) {
    const auto above = std::ranges::find_if(CHIP_SCALE, [step](qint64 unit) { return double(unit) >= step; });
    if (above == CHIP_SCALE.begin())
        return CHIP_SCALE.front();
    const auto below = std::prev(above);
    // Compares with the middle of the two neighbours without halving: 7 lies between 5 and 10, and
    // 14 is not above 15, so it gives 5. Past the end of the scale, the largest unit is the
    // answer.
    return above != CHIP_SCALE.end() && 2 * step > double(*below + *above) ? *above : *below;
}

RaiseScale::RaiseScale(qint64 minimum, qint64 maximum, qint64 smallBlind)
    : _minimum(minimum), _maximum(maximum) {
    if (!hasRange())
        return;
    const double range = double(maximum) - double(minimum);
    _fine = Steps(fineStepFor(range, std::max(0.0, double(smallBlind))));
    _coarse = Steps(range * SHARE_PER_POINT);
    // Stretches the coarse travel so that it ends at the maximum. For a range of 3000 and a small
    // blind of 10, the fine part gives 775 chips and the scale is about 0.833; the remaining 61.8
    // points then count as 74.2 and give 2225.
    _endpartScale = COARSE_SHARE / (1 - double(_fine.chipsOver(FINE_TRAVEL)) / range);
}

qint64 RaiseScale::chipsAt(double value) const {
    if (!hasRange() || value >= TOP)
        return _maximum;
    const double coarseTravel = std::max(0.0, value - FINE_TRAVEL) / _endpartScale;
    const qint64 chips =
        _minimum + _fine.chipsOver(std::min(value, FINE_TRAVEL)) + _coarse.chipsOver(coarseTravel);
    // Rounding to whole units can overshoot the maximum.
    return std::min(chips, _maximum);
}

qint64 RaiseScale::Steps::chipsOver(double travel) const {
    // The rate is the travel per unit. A step of 20 has the unit 25 and the rate 1.25, so 38.2
    // points make 30.56, rounded to 31 units or 775 chips.
    return unit * std::llround(travel / rate);
}

} // namespace cardora
