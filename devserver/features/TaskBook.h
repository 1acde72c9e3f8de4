#pragma once

#include <QString>

#include <optional>

namespace cardora::devserver {

struct Account;

/// How far the servers saw an account come today towards the daily task of that key ("pokers", "gifts"),
/// which is what its claim is checked against; nothing for a task whose progress they cannot see.
[[nodiscard]] std::optional<int> seenToday(Account& account, const QString& taskKey);

} // namespace cardora::devserver
