#pragma once

#include <QtGlobal>

namespace cardora {

/// The player's own standing in a tournament: place `ranking` out of `count`.
struct UserRankingData {
    int count = 0;
    int ranking = 0;
    qint64 selfChip = 0;
    qint64 differChip = 0;
};

} // namespace cardora
