#pragma once

#include "devserver/base/Units.h"

#include <QString>

#include <optional>

namespace cardora::devserver {

class StandIn;

/// A fault given in words, as the command line and the control socket take it, and set on the same overrides
/// that a test sets:
///
///     stall user/buy=8000            each answer of the operation comes 8000 ms late
///     stall * for 45                 the servers stall for 45 s, and then answer what came meanwhile
///     silence *                      no HTTP request gets an answer
///     refuse taskNew/reward          the operation fails with HTTP status 500, or the code after "="
///     refuse room:0x1001=0x9005      a room command gets its refusal packet with this code
///     answer taskNew/reward=-1       the servers' own refusal: the reply {"ret": -1} in place of the usual
///     one drop room:0x1004               the connection breaks silence mobile.php for 10      any of them
///     may end after that many seconds restore user/buy               the usual answers again; "restore"
///     alone ends every fault
///
/// A name is "mod/act", a path such as "mobile.php", "*" for every HTTP request that has no fault of its own,
/// or a link and a command number ("proxy", "room", "broadcast" or "slot", a colon, and the number).
struct FaultOrder {
    enum class Kind { Stall, Silence, Refuse, Answer, Drop, Restore };

    Kind kind = Kind::Restore;
    /// The overrides' name; empty restores all.
    QString name{};
    /// A stall's milliseconds, a refusal's code or an answer's "ret".
    int number = 0;
    /// How long the fault holds; for ever when absent.
    std::optional<Duration> lasting{};

    /// Reads "KIND NAME[=NUMBER] [for SECONDS]"; a stall names its milliseconds, its seconds or both. Throws
    /// `std::invalid_argument` with a sentence that says what is wrong.
    [[nodiscard]] static FaultOrder parse(const QString& words);

    /// Sets it on the stand-in's overrides, where it replaces an earlier one of the same name.
    void apply(StandIn& standIn) const;
};

} // namespace cardora::devserver
