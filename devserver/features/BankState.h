#pragma once

#include <QString>

namespace cardora::devserver {

/// An account's bank beside its balance: the password's digest, empty for none, and whether the house
/// turns its deposits down.
struct BankState {
    QString passwordDigest{};
    bool refusesDeposits = false;
};

} // namespace cardora::devserver
