#pragma once

#include "domain/Amount.h"

#include <QString>

namespace cardora {

/// The player's own elimination from a tournament, with what was won.
struct MatchUserOutData {
    static constexpr int NO_PROP = -1;

    /// Forgets everything but `isKnockOut`.
    void refresh() { *this = {.isKnockOut = isKnockOut}; }

    int ranking = 0;
    /// The prize in chips.
    Amount chip;
    int mirrun = 0;
    int score = 0;
    qint64 exp = 0;
    QString reward;
    QString email;

    /// A real prize was won, so the player is asked where to send it.
    bool hasGoods = false;
    int propsId = NO_PROP;
    bool isKnockOut = false;
};

} // namespace cardora
