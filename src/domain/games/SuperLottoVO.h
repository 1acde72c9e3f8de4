#pragma once

#include "domain/Card.h"

#include <QString>

#include <array>

namespace cardora {

class Value;

/// One winner of the lucky pot.
struct SuperLottoVO {
    /// The share of the pool, in per cent, that a hand type wins.
    [[nodiscard]] static int percentageFor(int cardType);

    /// Fills the record from a row of the winners list.
    void parse(const Value& row);

    int uid = 0;
    QString photoUrl;
    QString userName;
    qint64 money = 0;
    QString time;
    int cardType = 0;
    int percentage = 0;

    /// Sent back when the prize is claimed.
    qint64 rewardId = 0;
    std::array<Card, 5> cards{};
};

} // namespace cardora
