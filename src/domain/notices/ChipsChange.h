#pragma once

#include <QtGlobal>

namespace cardora {

/// Chips that the player was given, for the main page to show rising.
struct ChipsChange {
    qint64 money = 0;
    /// Whether they are still to be added to the user record.
    bool isAddUserMoney = false;
};

} // namespace cardora
