#pragma once

#include <QtGlobal>

namespace cardora {

/// The table of a knockout, with its clock and blind.
struct TableIdData {
    int tableId = 0;
    qint64 startTime = 0;
    int duration = 0;
    qint64 smallBlind = 0;
};

} // namespace cardora
