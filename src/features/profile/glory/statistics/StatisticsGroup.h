#pragma once

#include "domain/Lists.h"
#include "features/profile/glory/statistics/StatisticsVO.h"

namespace cardora {

/// A group of statistics lines under its heading. The six groups are made once and filled again for every
/// scope, so a page redraws them from their contents each time.
struct StatisticsGroup {
    QString header;
    RecordList<StatisticsVO> children;
};

} // namespace cardora
