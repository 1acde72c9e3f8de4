#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace cardora::devserver {

struct Account;
class World;

/// How far the servers saw an account come today towards the daily task of that key ("pokers", "gifts"),
/// which is what its claim is checked against; nothing for a key that names no task.
[[nodiscard]] std::optional<qint64> seenToday(Account& account, const QString& taskKey);

/// A payment that the servers took from the account, which the day's payment task counts; the game hears
/// of it too. Every delivery of a purchase calls it once.
void countPayment(World& world, Account& account, double paid);

} // namespace cardora::devserver
