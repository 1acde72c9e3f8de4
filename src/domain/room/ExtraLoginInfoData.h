#pragma once

#include "domain/Amount.h"

#include <QString>

namespace cardora {

/// The table's dealer and its lucky pot, sent after the snapshot.
struct ExtraLoginInfoData {
    int currentDealer = 0;
    int userDealer = 0;
    int setDealer = 0;
    QString dealerName;
    qint64 dealerCharge = 0;
    int autoBuyLotto = 0;
    int buyNextLotto = 0;
    Amount lottoPrice;

    /// The share of the pool, in per cent, that each hand wins.
    int royalFlushScale = 0;
    int straightFlushScale = 0;
    int fourKindScale = 0;
};

} // namespace cardora
