#pragma once

#include "features/profile/glory/achievements/GloryAchievementPage.h"

namespace cardora {

/// The page of the career achievements, four to a row.
class GloryPopUpCareerPage : public GloryAchievementPage {
public:
    /// In screen pixels.
    GloryPopUpCareerPage(double width, double height) : GloryAchievementPage(width, height, 0) {}
};

} // namespace cardora
