#pragma once

#include <QString>

namespace cardora {

struct GameReviewPlayerListData;

/// What a reviewed hand moved to a player, signed ("+$900K", "-$200K"), and without a sign when it moved
/// nothing. `special` as for `Formatter::formatBigNumber`.
[[nodiscard]] QString movedChipsText(const GameReviewPlayerListData& player, bool special = true);

} // namespace cardora
