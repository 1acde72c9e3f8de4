#pragma once

#include <QString>

#include <cmath>
#include <optional>

namespace cardora {

/// One achievement as the pages show it: the list's description merged with the server's state.
struct GloryVO {
    QString id;
    QString title;
    /// Already led by the "what earns it" caption.
    QString description;
    /// Led by the reward caption; none for an achievement without a reward.
    std::optional<QString> reward;
    bool isLocked = true;
    bool hasClaimed = false;
    bool hasProgress = false;
    /// Of the target, to two decimals; NaN without progress.
    double progress = std::nan("");
    /// Such as "12/50"; empty for an achievement without a counted target.
    QString progressNum;

    [[nodiscard]] bool isClaimable() const {
        return !isLocked && reward && !reward->isEmpty() && !hasClaimed;
    }
};

} // namespace cardora
