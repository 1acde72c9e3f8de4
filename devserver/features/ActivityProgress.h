#pragma once

#include <QString>

#include <optional>
#include <set>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// What an account has done in the activities of the activity centre.
struct ActivityProgress {
    static constexpr std::string_view KEPT_AS = "activities";

    /// The hands won that the golden week needs before it pays.
    static constexpr int GOLDEN_WEEK_WINS = 10;

    /// The account's hands won when it first met the golden week, which counts those won since.
    std::optional<int> winsAtStart{};
    /// Whether the golden week has paid out.
    bool isRewarded = false;
    std::set<QString> usedCodes{};
};

void keep(Keeper& keeper, ActivityProgress& progress);

} // namespace cardora::devserver
