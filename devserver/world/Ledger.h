#pragma once

#include "devserver/base/Units.h"

namespace cardora::devserver {

/// What a move of the ledger moves: gold, points, props (by kind), gifts (the gift's id the kind) and
/// scratch tickets; chips in hand, in the bank, at a cash table's seat, and a match's stack, which is no
/// money. The numbers are kept in the world's file; never change them.
enum class Good { Gold, Points, Prop, Gift, Ticket, Chips, Bank, Seat, Stack };
/// Who stands on the other side of a move: who gives what it brings, or takes what it takes.
enum class Party {
    /// The house pays every credit and takes every charge, so its takings are what the players lost.
    House,
    /// What a new account opens with.
    Opening,
    /// Money from outside the world, paid in the store.
    Purchase,
    /// The account itself: a move between its hand, its bank and its seat.
    Own,
    /// The other players of a hand, whose pots share out what each put in.
    Table,
    /// One other player, whom the move names, as a gift between two players does: what one gives, the
    /// other's move takes in, so that the two name each other and the house takes no part.
    Player,
};
/// The other side of a move: a party, and the account that stands there when it is a player.
struct Side {
    Party party = Party::House;
    Uid peer = 0;

    // A party other than a player names no account, so it stands for its side.
    Side(Party party) : party(party) {}
    [[nodiscard]] static Side player(Uid uid) {
        Side side(Party::Player);
        side.peer = uid;
        return side;
    }
};
/// One row of the ledger: a change of one good of one account.
struct LedgerMove {
    Uid uid = 0;
    Good good = Good::Chips;
    /// The kind of prop or the gift's id; 0 for the rest.
    int kind = 0;
    qint64 change = 0;
    Party party = Party::House;
    /// The other account of a move between two players; 0 for every other party.
    Uid peer = 0;

    bool operator==(const LedgerMove&) const = default;
};

} // namespace cardora::devserver
