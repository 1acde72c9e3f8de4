#pragma once

#include <QString>

namespace cardora {

/// One line of the statistics: a counter of the chosen scope and its share of a base, as texts.
struct StatisticsVO {
    QString title;
    QString times = "0";
    QString progress = "0.0";
};

} // namespace cardora
