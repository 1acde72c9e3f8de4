#pragma once

#include <QString>

namespace cardora {

/// The default own account's password, which the e-mail login form fills in. It is kept in memory for the
/// rest of the run and never written to the store, which remembers only the account's e-mail: after a restart
/// the player types the password again.
class DefaultAccountPassword {
public:
    static void remember(const QString& password);
    [[nodiscard]] static QString recall();

    /// Removes the copy that earlier versions kept in the store.
    static void dropStoredCopy();
};

} // namespace cardora
