/*
 * Turns a player's net result into signed currency text.
 */
#include "features/review/record/MovedChipsText.h"

#include "features/review/record/GameReviewPlayerListData.h"
#include "framework/localization/Localization.h"
#include "util/Formatter.h"

#include <cstdlib>

namespace cardora {

QString movedChipsText(const GameReviewPlayerListData& player, bool special) {
    const qint64 moved = player.movedChips();
    const QString sign = moved > 0 ? "+" : moved < 0 ? "-" : "";
    // The sign goes before the currency label, so the number is formatted from its absolute value;
    // otherwise a loss would show two signs.
    return sign + Localization::getText("COMMON.CURRENCY_LABEL") +
           Formatter::formatBigNumber(std::llabs(moved), special);
}

} // namespace cardora
