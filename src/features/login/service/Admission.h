#pragma once

#include <QString>

namespace cardora {

class Value;

/// Takes a successful login reply into use: it becomes the user record, and supplies the default parameters
/// of all later requests and the way to the proxies. Raises "LOGIN_RESULT" with "SUCCESS".
void admitPlayer(const Value& reply, const QString& loginType);

/// The chips in hand and in the bank together.
[[nodiscard]] qint64 totalMoneyOf(const Value& userFields);

} // namespace cardora
