#pragma once

#include <QString>

namespace cardora {

/// Asks the login server for the newest version, and offers it when it is newer than this one.
/// The answer may depend on how the player logged in last.
void requestUpdateNotice(const QString& lastLoginType);

} // namespace cardora
