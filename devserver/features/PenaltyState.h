#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// An account's penalty kick: the chances left today and the day they were last renewed, the goals so far
/// and those of the last day that it kicked and of the day before that, the milestone states (0 open,
/// 1 reached, 2 claimed), and the reward text that a test has chosen for the next report.
struct PenaltyState {
    static constexpr std::string_view KEPT_AS = "penalty";

    static constexpr int DAILY_CHANCES = 3;

    int chances = DAILY_CHANCES;
    long long day = 0;
    int total = 0;
    long long goalsDay = 0;
    int goalsOfTheDay = 0;
    int goalsOfTheDayBefore = 0;
    std::array<int, 3> steps{};
    QString nextReportText{};
};

void keep(Keeper& keeper, PenaltyState& penalty);

} // namespace cardora::devserver
