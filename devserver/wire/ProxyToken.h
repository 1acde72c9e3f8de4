#pragma once

#include <QString>

namespace cardora::devserver {

/// The proxy's address as the login reply hides it. `addressKey` is the reply's `today` followed by its
/// `uid`.
[[nodiscard]] QString proxyToken(int port, const QString& mtkey, const QString& addressKey);

} // namespace cardora::devserver
