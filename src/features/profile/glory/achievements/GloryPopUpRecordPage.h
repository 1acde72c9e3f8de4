#pragma once

#include "features/profile/glory/achievements/GloryAchievementPage.h"

namespace cardora {

/// The page of the record achievements, four to a row.
class GloryPopUpRecordPage : public GloryAchievementPage {
public:
    /// In screen pixels.
    GloryPopUpRecordPage(double width, double height) : GloryAchievementPage(width, height, 1) {}
};

} // namespace cardora
