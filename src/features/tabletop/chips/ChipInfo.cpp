/*
 * Breaks an amount into chip pictures with resting places, digit by digit from the highest.
 */
#include "features/tabletop/chips/ChipInfo.h"

#include "framework/Layout.h"

#include <string>

namespace cardora {

namespace {

constexpr double CHIP_THICK = 4;

struct Denomination {
    int value;
    ChipInfo::Number odd;
    ChipInfo::Number even;
};

constexpr Denomination DENOMINATIONS[] = {
    {5, ChipInfo::ODD_5, ChipInfo::EVEN_5},
    {2, ChipInfo::ODD_2, ChipInfo::EVEN_2},
    {1, ChipInfo::ODD_1, ChipInfo::EVEN_1},
};

} // namespace

QPointF stackRise(std::size_t chips) {
    return layoutScale(0, -CHIP_THICK * double(chips));
}

ChipInfos takeOutChipInfos(qint64 value) {
    ChipInfos chips;
    // Negative amounts count as 0, which gives an empty stack.
    const std::string digits = std::to_string(std::max<qint64>(value, 0));
    // Places count from the units, so 128 becomes ODD_1, EVEN_2, then ODD_5, ODD_2 and ODD_1.
    bool isOddPlace = digits.size() % 2 == 1;
    for (char digit : digits) {
        int rest = digit - '0';
        for (const Denomination& chip : DENOMINATIONS) {
            // The size before the push is the number of chips below, so the first lies at 0.
            for (; rest >= chip.value; rest -= chip.value)
                chips.push_back({isOddPlace ? chip.odd : chip.even, stackRise(chips.size())});
        }
        isOddPlace = !isOddPlace;
    }
    return chips;
}

} // namespace cardora
