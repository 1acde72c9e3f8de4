/*
 * Builds the room server's longer messages from the table, its croupier's hand and the accounts.
 * Helpers write runs of fields without a message header, and the packet functions append them, so
 * a run shared by two messages keeps one layout. Fields carry no names, so their order and width
 * are the format: changing a helper changes every message that appends it. Money, chips and hand
 * are read at the moment of building, so a packet shows the state as it stands at the call.
 */
#include "devserver/room/TablePackets.h"

#include "devserver/room/Table.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

namespace {

constexpr int NO_SEAT = -1;
constexpr int TO_WHOLE_TABLE = 0;
constexpr int EMOTE_TYPE = 1;
constexpr int WINNING_CARDS = 5;
/// The share of the lotto pool for a royal flush, a straight flush and four of a kind.
constexpr std::array LOTTO_PERCENTS{80, 30, 10};

// Chips on the table have already left the account's money, so the two are added to give the
// whole.
Chips wealthOf(const Seat& seat) {
    return seat.account->money() + seat.chips;
}

/// The fields that end both a snapshot's seat entry and a sit-down.
Packet profileFields(const Settings& settings, const Seat& seat) {
    const Account& account = *seat.account;
    Packet fields = Packet::fields();
    fields.string(settings.pictureAddress(account.picture)).i32(account.wins).i32(account.losses);
    return fields.string(account.hometown).string(account.hometown).i32(account.giftId).i64(seat.chips);
}

Packet seatEntry(const Settings& settings, const Seat& seat, const Hand* hand) {
    const Account& account = *seat.account;
    // Someone who sat down during a hand is not one of its players, so the hand is asked only
    // about seats that were dealt in; the rest show as waiting.
    const Player player = seat.isInHand ? hand->player(seat.id) : Player{.action = Action::Waiting};
    Packet entry = Packet::fields();
    entry.i8(seat.id).i32(account.uid).i64(wealthOf(seat)).i32(account.experience).i8(account.vip);
    entry.string(account.nick).string(account.gender()).append(profileFields(settings, seat));
    return entry.i64(player.bet).i8(static_cast<int>(player.action));
}

Packet handFields(Table& table) {
    const Croupier& croupier = table.croupier();
    const Hand* hand = croupier.hand();
    const std::optional<Turn> turn = croupier.turn();
    Packet fields = Packet::fields();
    // Between hands the same fields go out with street 0, no pots and no board, so the layout
    // holds without a hand.
    fields.i8(hand ? static_cast<int>(hand->street()) : 0).i8(table.rules.seats);
    fields.i32(croupier.handNumber()).i8(croupier.button());
    fields.append(potFields(hand ? potsOf(*hand) : std::vector<Pot>()));
    fields.append(cardFields(hand ? hand->board() : Cards()));
    // With no turn running a lone -1 stands where the seat would be, and the call and raise
    // amounts are left out. The length of this part thus depends on its first byte.
    return turn ? fields.append(turnFields(*turn)) : fields.i8(NO_SEAT);
}

Packet showdownFields(const Hand& hand) {
    // When all others have folded nobody has to show: the count is 0 and no cards are sent, not
    // even the winner's.
    if (hand.liveCount() == 1) {
        return Packet::fields().i8(0);
    }
    Packet fields = Packet::fields().i8(hand.liveCount());
    for (const Player& player : hand.players()) {
        if (player.isLive()) {
            const HandType type = rankHand(cardsOf(hand, player.seat)).type;
            fields.i8(player.seat).append(cardFields(player.cards)).i8(static_cast<int>(type));
        }
    }
    return fields;
}

// Needs at least one winner, as the amount is divided by their number, and each winner still
// seated, as the uid is read from the seat. It must therefore be built before the seats are tidied
// after the hand.
Packet payoutFields(Table& table, const Payout& payout) {
    const auto winners = std::ssize(payout.winners);
    // The share is a whole number, rounded down: 1,000 among three winners is sent as 333 each.
    Packet fields = Packet::fields().i8(winners).i64(payout.amount).i64(payout.amount / winners);
    for (Winner winner : payout.winners) {
        // Padded to five because no count goes with the cards. The loop works on a copy, so the
        // payout itself keeps its own list.
        winner.cards.resize(WINNING_CARDS, NO_CARD);
        fields.i8(winner.seat).i32(table.seat(winner.seat)->account->uid).i8(static_cast<int>(winner.type));
        fields.append(cardFields(winner.cards));
    }
    return fields;
}

} // namespace

Packet snapshotPacket(Table& table, const Account& viewer) {
    const TableRules& rules = table.rules;
    const Seat* own = table.seatOf(viewer.uid);
    Packet packet(own ? RoomMessage::REENTRY_SNAPSHOT : RoomMessage::SNAPSHOT);
    packet.i64(rules.smallBlind).i64(rules.minBuyIn()).i64(rules.maxBuyIn());
    packet.string(QString("Bàn %1").arg(table.id())).i32(rules.roomType);
    // A match sends its level here; a table without one sends its field instead.
    packet.i32(rules.level.value_or(static_cast<int>(rules.field)));
    packet.i64(table.world().balance(viewer)).i32(rules.turnTime / std::chrono::seconds(1));
    packet.append(handFields(table)).i8(table.playerCount());
    for (const Seat* seat : table.seats()) {
        packet.append(seatEntry(table.world().settings, *seat, table.croupier().hand()));
    }
    // The flag tells the client whether hole cards follow. A folded player still counts as in the
    // hand and gets them again on re-entry.
    const bool holdsCards = own && own->isInHand;
    packet.i8(holdsCards ? 1 : 0);
    if (holdsCards) {
        packet.append(cardFields(own->cards));
    }
    // Written for all nine places whatever the table's size, so the flag after it stays at a fixed
    // distance.
    for (int seat = 0; seat < MAX_SEATS; ++seat) {
        packet.i32(0); // the player's platform
    }
    return packet.i32(rules.flag);
}

Packet extraInfoPacket(Table& table, const Account& viewer) {
    const Seat* own = table.seatOf(viewer.uid);
    const Lotto lotto = own ? own->lotto : Lotto::None;
    Packet packet(RoomMessage::EXTRA_INFO);
    packet.i32(viewer.dealerId).i32(viewer.dealerId).i32(0).string({}).i64(0);
    // The two comparisons go out as 1 or 0: every hand gives 1 and 0, the next hand only 0 and 1,
    // and a viewer without a seat 0 and 0.
    packet.i32(lotto == Lotto::EveryHand).i32(lotto == Lotto::NextHand).i64(table.rules.lottoPrice());
    for (const int percent : LOTTO_PERCENTS) {
        packet.i8(percent);
    }
    return packet;
}

Packet handStartPacket(Table& table, const std::vector<Seat*>& players, const Account& viewer) {
    Packet packet(RoomMessage::HAND_START);
    packet.i32(table.croupier().handNumber()).i8(table.croupier().button()).i8(std::ssize(players));
    HoleCards ownCards{};
    for (const Seat* seat : players) {
        packet.i8(seat->id).i32(seat->account->uid).i64(seat->chips);
        // Compares addresses, so the viewer must be the very account object that the seat points
        // to. A viewer who was not dealt in gets the default cards, which keeps the message's
        // length the same.
        if (seat->account == &viewer) {
            ownCards = seat->cards;
        }
    }
    return packet.append(cardFields(ownCards)).i64(table.world().balance(viewer));
}

Packet sitDownPacket(const Table& table, const Seat& seat) {
    const Account& account = *seat.account;
    Packet packet(RoomMessage::SAT_DOWN);
    packet.i8(seat.id).i32(account.uid).string(account.nick).string(account.gender());
    packet.i64(wealthOf(seat)).i32(account.experience).i8(account.vip);
    return packet.append(profileFields(table.world().settings, seat));
}

// The flop sends the whole board, the later streets only the card just added. It is meant for a
// hand that has reached the flop, since any street other than flop and turn is sent as the river.
Packet streetPacket(const Hand& hand) {
    const Cards board = hand.board();
    if (hand.street() == Street::Flop) {
        return Packet(RoomMessage::FLOP).append(cardFields(board));
    }
    return Packet(hand.street() == Street::Turn ? RoomMessage::TURN : RoomMessage::RIVER).i16(board.back());
}

Packet gameOverPacket(Table& table, const Hand& hand, const std::vector<Payout>& payouts,
                      const ExperienceBySeat& experience) {
    Packet packet(RoomMessage::GAME_OVER);
    // Goes through all nine seat ids, not just the taken ones, so the client can read by position;
    // an empty place shows no wealth.
    for (int id = 0; id < MAX_SEATS; ++id) {
        const Seat* seat = table.seat(id);
        packet.i32(experience[id]).i64(seat ? wealthOf(*seat) : 0);
    }
    packet.append(showdownFields(hand)).i8(std::ssize(payouts));
    for (const Payout& payout : payouts) {
        packet.append(payoutFields(table, payout));
    }
    return packet;
}

Packet chatPacket(const Table& table, const Account& sender, const QString& text) {
    Packet packet(RoomMessage::CHAT);
    packet.i16(TO_WHOLE_TABLE).i32(table.id()).i32(table.id()).i32(sender.uid).string(sender.nick);
    return packet.i32(0).string({}).string(text);
}

Packet emotePacket(const Seat& seat, int emoteId, Chips price) {
    // The wealth is read now, so it reflects the price only if that has been taken before this
    // call.
    return Packet(RoomMessage::EMOTE).i8(seat.id).i32(EMOTE_TYPE).i32(emoteId).i64(price).i64(wealthOf(seat));
}

Packet propPacket(const Seat& thrower, int propId, int targetSeat) {
    return Packet(RoomMessage::PROP_THROWN)
        .i8(thrower.id)
        .i32(propId)
        .i8(targetSeat)
        .i32(thrower.account->uid);
}

Packet turnFields(const Turn& turn) {
    return Packet::fields().i8(turn.seat).i64(turn.call).i64(turn.minRaise).i64(turn.maxRaise);
}

Packet potFields(const std::vector<Pot>& pots) {
    Packet fields = Packet::fields().i8(std::ssize(pots));
    for (const Pot& pot : pots) {
        fields.i64(pot.amount);
    }
    return fields;
}

// Writes no count, unlike potFields, so the reader must know the number from elsewhere: in
// handFields the street before it tells how many board cards to expect.
Packet cardFields(std::span<const Card> cards) {
    Packet fields = Packet::fields();
    for (const Card card : cards) {
        fields.i16(card);
    }
    return fields;
}

} // namespace cardora::devserver
