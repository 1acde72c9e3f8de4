#pragma once

#include "devserver/base/Units.h"

namespace cardora::devserver {

class Table;

/// In a lively world, sometimes has a bot remark on a hand once its result has been shown.
void chatAboutHand(Table& table, int winnerSeat, Duration delay);

} // namespace cardora::devserver
