#pragma once

#include <QPointF>

#include <vector>

namespace cardora {

/// One chip of a stack, or in flight.
struct ChipInfo {
    /// The pictures. The colour class alternates from one decimal place to the next; the units are odd.
    enum Number { ODD_1 = 1, EVEN_1, ODD_2, EVEN_2, ODD_5, EVEN_5 };

    Number number = ODD_1;

    /// Its centre, in the coordinates of its stack.
    QPointF position;
    double alpha = 1;
};

/// From the bottom chip to the top.
using ChipInfos = std::vector<ChipInfo>;

/// How far so many chips raise a stack, as a step upwards on the screen.
[[nodiscard]] QPointF stackRise(std::size_t chips);

/// The resting stack that stands for an amount: each digit as chips of 5, 2 and 1, the highest digit lowest.
[[nodiscard]] ChipInfos takeOutChipInfos(qint64 value);

} // namespace cardora
