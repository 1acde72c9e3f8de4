#pragma once

#include "platform/core/Value.h"

#include <QStringList>

namespace cardora {

/// The player's records as "user/main" gives them, for the details panel.
struct UserDetails {
    /// Absent, not a number, or 0 and below: the panel shows the chips in hand instead.
    qint64 maxMoney = 0;
    qint64 maxAward = 0;
    qint64 wins = 0;
    qint64 losses = 0;
    QString bestPoker;
    /// The ids of the achievements gained, newest first.
    QStringList achievementIds;

    [[nodiscard]] static UserDetails parse(const Value& reply);
};

} // namespace cardora
