#pragma once

#include <QString>

#include <optional>
#include <set>

namespace cardora::devserver {

/// What an account has done in the activities of the activity centre.
struct ActivityProgress {
    /// The hands won that the golden week needs before it pays.
    static constexpr int GOLDEN_WEEK_WINS = 10;

    /// The account's hands won when it first met the golden week, which counts those won since.
    std::optional<int> winsAtStart{};
    /// Whether the golden week has paid out.
    bool isRewarded = false;
    std::set<QString> usedCodes{};
};

} // namespace cardora::devserver
