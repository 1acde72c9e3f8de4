#pragma once

#include "devserver/base/Units.h"

#include <QString>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// An account's bank beside its balance: the password's digest, empty for none, and whether the house
/// turns its deposits down.
struct BankState {
    static constexpr std::string_view KEPT_AS = "bank";

    QString passwordDigest{};
    bool refusesDeposits = false;

    /// The token of one login, which the login's first refresh makes; it moves chips or changes the password
    /// only once that login has given the right password, when one is set.
    QString token{};
    int tokenLogin = 0;
    bool isUnlocked = false;
    /// Wrong passwords in a row, and until when a check is not even looked at.
    int wrongInRow = 0;
    Duration locksUntil{};
};

void keep(Keeper& keeper, BankState& bank);

} // namespace cardora::devserver
