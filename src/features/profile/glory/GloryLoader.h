#pragma once

#include "platform/core/Owner.h"

namespace cardora {

struct StatisticsReport;

/// Loads the achievements and the statistics for each opening of the achievements pop-up, and shows the
/// statistics of the scope that the player chose, which outlives the openings and the logins.
class GloryLoader : public Owner {
public:
    void loadGloryIfNeeded();
    void loadStatIfNeeded();
    void onCountPageStatTimeChange(int scope);

private:
    void loadUserGloryCallback(const QString& text);
    void loadStatCallback(const QString& text);
    void setStatData(const StatisticsReport& info, int scope);
    static void defaultGloryErrorHandler();
    static void defaultStatErrorHandler();

    int _statTimescopeSelectedIndex = 0;
};

} // namespace cardora
