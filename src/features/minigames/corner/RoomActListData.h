#pragma once

#include "domain/activity/ActivityNewestVO.h"

#include <QString>

#include <optional>

namespace cardora {

/// What one row of the table's activity list shows: a title and, for an activity with a goal, the progress
/// and whether its reward waits.
struct RoomActListData {
    QString actName;
    bool hasProgress = false;
    double count = -1;
    double target = 0;
    bool hasRewardBtn = false;
    /// The server's entry, for an activity's row.
    std::optional<ActivityNewestVO> activityData;
};

} // namespace cardora
