#pragma once

#include "devserver/wire/Commands.h"
#include "devserver/wire/Packet.h"

#include <QString>

namespace cardora::devserver {

class StandIn;

/// A packet given in words, which the servers send at once on every connection of one link, as a test's
/// `server.push` does; it lets the real game meet a push that the servers would not send of themselves:
///
///     push room 0x7105 i8:1 i64:100 i32:0 i32:0 i64:0     a sit-and-go's result, at any table
///     push room 0x7005 i32:12 i64:0 i32:0 i32:0 s:"" i32:0 a tournament's result with an empty reward
///     push room 0x7001 i32:0 i16:0                         fields of any width, in the order given
///     push broadcast 0x2008 hex:00ff                       bytes as they stand
///
/// A field is i8, i16, i32 or i64 and a decimal or "0x" number, "s:" and a text with its count and closing
/// zero (in quotes when it holds spaces), or "hex:" and bytes.
struct PushOrder {
    Link link = Link::Room;
    Packet packet{0};

    /// Whether the words are a push order at all, so that those of other kinds go elsewhere.
    [[nodiscard]] static bool isOne(const QString& words);
    /// Reads "push LINK COMMAND FIELD...". Throws `std::invalid_argument` with a sentence that says what is
    /// wrong.
    [[nodiscard]] static PushOrder parse(const QString& words);

    void apply(StandIn& standIn) const;
};

} // namespace cardora::devserver
