#pragma once

#include "platform/core/Ref.h"

#include <QStringList>

namespace cardora {

class Value;

/// One tier of the sit-and-go hall.
struct NewKnockoutVO {
    [[nodiscard]] static Ref<NewKnockoutVO> parseOBJ(const Value& object);

    int mid = -1;
    int type = 0;
    qint64 applyCharge = 0;

    /// Due on top of the entry fee.
    qint64 serviceCharge = 0;
    qint64 applyPoints = 0;
    bool isFree = false;
    int playerCount = 0;

    /// The prizes by place.
    QStringList detailedReward;
    QString ip;
    int port = 0;

    /// The table's seats.
    int tableNum = 0;
};

} // namespace cardora
