#pragma once

#include "platform/core/Callback.h"

/// Keeps the rich out of the low fields of the cash-game hall and the poor off the senior field.
/// With `dialog`, a refusal also tells the player why and offers a quick seat elsewhere.
namespace cardora::TableLimit {

/// Tables of any other type are never limited.
inline constexpr int NORMAL_TABLE = 1;

[[nodiscard]] bool checkAccess(int tableLevel, int tableType = NORMAL_TABLE, bool dialog = true);
[[nodiscard]] bool checkSitDown(int tableLevel, int tableType = NORMAL_TABLE, bool dialog = true);

/// The room feature says here how a quick seat is taken.
void setPlayNow(const Callback<>& playNow);

} // namespace cardora::TableLimit
