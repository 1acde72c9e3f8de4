#pragma once

#include <QStringList>

namespace cardora {

/// A sit-and-go table in the older form that `ModelKeys::KNOCKOUT_TABLE_DATA` holds.
struct KnockoutVO {
    int mid = -1;
    QString matchName;
    qint64 serviceCharge = 0;
    qint64 applyCharge = 0;
    int needPlayer = 0;
    int playerCount = 0;
    int sitNumber = 0;
    QStringList detailedReward;
    QString ip;
    int port = 0;
};

} // namespace cardora
