/*
 * Answers what a client sends over its link to a room server. The login comes first: it finds or
 * assigns a table, may refuse and close the link, and otherwise stores the uid and table id on the
 * connection. For each later packet `serveRoom` looks those two up again, bundles table, account
 * and seat into a `Request`, and hands it to the handler that one of two maps holds for the
 * command. The handlers read the body in wire order, change the table or the account, and then
 * tell the table. Requests that need a seat are dropped when the sender has none.
 */
#include "devserver/links/Servers.h"

#include "devserver/features/LuckyPot.h"
#include "devserver/room/KnockoutTables.h"
#include "devserver/room/MatchTables.h"

#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "devserver/wire/PacketReader.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/World.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int DEALER_SEAT = 9;
// Emotes numbered up to and including this one cost chips; those above it are free.
constexpr int LAST_PRICED_EMOTE = 30;
// A longer line is cut to this length, not refused.
constexpr int LONGEST_CHAT_LINE = 500;

// The values come off the wire: Fold is 1, Check 2, Pay 3. `bet` tests the range by comparing with
// the first and the last, so they must stay consecutive.
enum class BetType { Fold = 1, Check, Pay };

/// One request of somebody who is logged in at a table.
struct Request {
    Table& table;
    Account& account;
    /// Null for a spectator.
    Seat* seat;
    int command;
    // Each read moves on, so a handler has to take the fields in their wire order and read past
    // those it has no use for.
    PacketReader body;

    void answer(const Packet& packet) const { table.send(account.uid, packet); }
    // Works only for commands that `roomRefusal` has a packet for; for another one `value()`
    // throws `std::bad_optional_access`.
    void refuse(int code = 0) const { answer(roomRefusal(command, code).value()); }
};

void echoHeartbeat(Request& request) {
    request.answer(Packet(RoomRequest::HEARTBEAT));
}

void leave(Request& request) {
    if (request.table.rules.owner == request.account.uid) {
        request.table.sendToAll(Packet(RoomMessage::OWNER_LEFT).i32(request.account.uid));
    }
    // A match is told while the seat looked up for this request is still the player's, so this
    // goes before `dismiss`.
    if (request.seat) {
        MatchTables::leave(request.table.world(), request.table, *request.seat);
    }
    request.table.dismiss(request.account.uid);
}

void sitDown(Request& request) {
    // Read in a statement of its own, because C++ leaves open in which order the arguments of one
    // call are evaluated, and the seat comes before the chips.
    const int seatId = request.body.i8();
    if (const auto refusal = request.table.sitDown(request.account, seatId, request.body.i64())) {
        request.refuse(*refusal);
    }
}

void chat(Request& request) {
    // The sender and the receiver that the client names are not believed.
    request.body.i16();
    request.body.i32();
    request.body.string();
    request.body.i32();
    request.body.string();
    request.table.sendToAll(
        chatPacket(request.table, request.account, request.body.string().left(LONGEST_CHAT_LINE)));
}

void giveGift(Request& request) {
    // A spectator may give too, and shows as seat -1.
    const int giverSeat = request.seat ? request.seat->id : -1;
    request.body.i8();
    const int giftId = request.body.i32();
    // Gathered apart, because the number of receivers goes ahead of them in the packet and is
    // known only after the loop.
    Packet receivers = Packet::fields();
    int reached = 0;
    for (int left = request.body.i8(); left > 0; --left) {
        const Seat* seat = request.table.seat(request.body.i8());
        // The uid is read even if the seat is empty, which keeps the reader in step with the
        // pairs. A pair whose seat now belongs to someone else is skipped: of three pairs with one
        // such, `reached` ends at 2 and two pairs are sent on.
        if (const Uid uid = request.body.i32(); seat && seat->account->uid == uid) {
            seat->account->giftId = giftId;
            receivers.i8(seat->id).i32(uid);
            ++reached;
        }
    }
    request.table.sendToAll(
        Packet(RoomMessage::GIFT).i8(giverSeat).i32(giftId).i8(reached).append(receivers));
    // Counts one deed a request, however many receivers it reached.
    if (reached > 0)
        ++request.account.state.get<Deeds>().gifts;
}

void giveChips(Request& request) {
    Table& table = request.table;
    Seat* giver = request.seat;
    request.body.i8();
    const Chips chips = request.body.i64();
    Seat* receiver = table.seat(request.body.i8());
    // The giver must keep a small blind: with 1000 chips and a small blind of 50, 950 may go and
    // 951 may not. A missing giver or receiver gets the same refusal code. The null tests come
    // first, since the last one reads the giver's chips.
    if (!giver || !receiver || chips <= 0 || chips > giver->chips - table.rules.smallBlind) {
        request.refuse(Refusal::TOO_FEW_CHIPS_TO_GIVE);
        return;
    }
    table.passChips(*giver, *receiver, chips);
    table.sendToAll(Packet(RoomMessage::CHIPS_GIVEN).i8(giver->id).i64(chips).i8(receiver->id));
    table.world().pushBalance(*giver->account);
    table.world().pushBalance(*receiver->account);
}

void tipDealer(Request& request) {
    World& world = request.table.world();
    const Chips tip = request.table.rules.dealerTip();
    // The seat is tested first, so a spectator is refused without being charged.
    if (!request.seat || !world.chargeMoney(request.account, tip, World::Tell::Nobody)) {
        request.refuse();
        return;
    }
    Packet tipped(RoomMessage::DEALER_TIPPED);
    request.table.sendToAll(
        tipped.i8(request.seat->id).i64(world.balance(request.account)).i64(tip).i8(DEALER_SEAT));
}

void orderLotto(Request& request) {
    if (!request.seat) {
        // The client renews its standing order on entering a table, before it sits down.
        if (request.command != RoomRequest::LOTTO_KEEP) {
            request.refuse(Refusal::NOT_SEATED_FOR_LOTTO);
        }
    } else if (request.seat->lotto != Lotto::EveryHand) {
        request.seat->lotto = request.command == RoomRequest::LOTTO_NEXT ? Lotto::NextHand : Lotto::EveryHand;
    }
}

void bet(Request& request, Seat& seat) {
    const auto type = static_cast<BetType>(request.body.i8());
    // A sum beyond the stack becomes all of it, and a negative one becomes 0.
    const Chips chips = std::clamp<Chips>(request.body.i64(), 0, seat.chips);
    if (type < BetType::Fold || type > BetType::Pay) {
        throw ProtocolError("an unknown kind of bet");
    }
    Croupier& croupier = request.table.croupier();
    // Any valid bet shows that the player is there, even one that comes too late for the hand.
    request.table.markBack(seat);
    if (type != BetType::Pay) {
        croupier.play(seat, type == BetType::Fold ? Move::fold() : Move::check());
    } else if (seat.isInHand) {
        // The client sends what it adds, while the move takes the total: with 50 already bet and
        // 150 sent, it raises to 200. The test of `isInHand` above guards the lookup of the player
        // in the current hand.
        croupier.play(seat, Move::raiseTo(croupier.hand()->player(seat.id).bet + chips));
    }
}

void standUp(Request& request, Seat& seat) {
    MatchTables::leave(request.table.world(), request.table, seat);
    request.table.stand(seat);
}

void standAfterHand(Request& request, Seat& seat) {
    // During a hand this only leaves a mark on the seat; otherwise the player stands up at once.
    if (seat.isInHand) {
        seat.standsAfterHand = true;
    } else {
        request.table.stand(seat);
    }
}

void showCards(Request& request, Seat& seat) {
    // Cards can be shown only between hands, and only if the seat still has some from a hand it
    // was dealt.
    if (!request.table.croupier().hand() && seat.cards.front() != NO_CARD) {
        request.table.sendToAll(Packet(RoomMessage::SHOWN_CARDS).i8(seat.id).append(cardFields(seat.cards)));
    }
}

void emote(Request& request, Seat& seat) {
    Table& table = request.table;
    request.body.i32();
    const int emoteId = request.body.i32();
    // The stack must exceed the price, so that paying never empties it: at a price of 100, a stack
    // of 101 pays and keeps 1, while one of 100 sends the emote for free.
    const bool isCharged = emoteId <= LAST_PRICED_EMOTE && seat.chips > table.rules.emotePrice;
    const Chips price = isCharged ? table.rules.emotePrice : 0;
    table.changeChips(seat, -price, Party::House);
    table.sendToAll(emotePacket(seat, emoteId, price));
    if (price > 0) {
        table.world().pushBalance(request.account);
    }
}

void requestFriend(Request& request, Seat& seat) {
    request.body.i8();
    if (const Seat* other = request.table.seat(request.body.i8())) {
        request.table.sendToAll(Packet(RoomMessage::FRIEND_REQUEST).i8(seat.id).i8(other->id));
    }
}

const std::map<int, void (*)(Request&)> FROM_ANYBODY{
    {RoomRequest::HEARTBEAT, echoHeartbeat}, {RoomRequest::LEAVE, leave},
    {RoomRequest::SIT_DOWN, sitDown},        {RoomRequest::CHAT, chat},
    {RoomRequest::GIFT, giveGift},           {RoomRequest::GIVE_CHIPS, giveChips},
    {RoomRequest::TIP_DEALER, tipDealer},    {RoomRequest::LOTTO_NEXT, orderLotto},
    {RoomRequest::LOTTO_ALWAYS, orderLotto}, {RoomRequest::LOTTO_KEEP, orderLotto},
};

/// From a spectator these are ignored: the client may send them just after it has lost its seat.
const std::map<int, void (*)(Request&, Seat&)> FROM_A_SEAT{
    {RoomRequest::BET, bet},
    {RoomRequest::STAND, standUp},
    {RoomRequest::STAND_AFTER_HAND, standAfterHand},
    {RoomRequest::BACK, [](Request& request, Seat& seat) { request.table.markBack(seat); }},
    {RoomRequest::AUTO_BUY_IN, [](Request&, Seat& seat) { seat.buysInAgain = true; }},
    {RoomRequest::LOTTO_CANCEL, [](Request&, Seat& seat) { seat.lotto = Lotto::None; }},
    {RoomRequest::SHOW_CARDS, showCards},
    {RoomRequest::EMOTE, emote},
    {RoomRequest::ADD_FRIEND, requestFriend},
};

// Returns nothing when the player may enter. The order matters: whoever already has a seat at this
// table gets back in before the ban and the password are looked at, and a seat at another table
// refuses the login whatever the password.
std::optional<int> loginRefusal(const Table* table, const Account& account, const QString& password) {
    if (!table) {
        return Refusal::NO_SUCH_TABLE;
    }
    if (account.tableId != 0) {
        return account.tableId == table->id() ? std::nullopt : std::optional(Refusal::SEATED_ELSEWHERE);
    }
    if (table->banned.contains(account.uid)) {
        return Refusal::KICKED_OUT;
    }
    if (!table->rules.password.isEmpty() && password != table->rules.password) {
        return Refusal::WRONG_PASSWORD;
    }
    return std::nullopt;
}

void logIn(World& world, const ConnectionRef& connection, PacketReader body) {
    const int tableId = body.i32();
    Table* table = world.table(tableId);
    Account* account = world.account(body.i32());
    const QString key = body.string();
    body.string(); // The picture and the gift are the account's.
    body.i32();
    // The password is an optional last field; a body that ends before it counts as an empty one.
    const QString password = body.atEnd() ? QString() : body.string();

    // Everything below that dereferences `account` depends on this being true, including the
    // choice of refusal, which leaves `loginRefusal` uncalled otherwise.
    const bool isKnown = account && account->holdsKey(key);
    // A match's server seats the player at a table of its choice, which for a player who still holds a seat
    // at one of its tables, as after a lost link, is that one.
    if (isKnown && tableId == 0 && connection->serverPort != ROOM_PORT) {
        Table* own = world.table(account->tableId);
        if (account->tableId == 0) {
            // A game that comes back to a sit-and-go that a restart ended finds it gone, and pays no new fee.
            if (!KnockoutTables::isBackAtAMatchCutShort(*account, connection->serverPort)) {
                table = MatchTables::seat(world, connection->serverPort, *account);
            }
        } else if (own && own->rules.serverPort == connection->serverPort) {
            table = own;
        }
    }
    if (const auto refusal = isKnown ? loginRefusal(table, *account, password) : Refusal::OUTDATED_KEY) {
        connection->send(roomRefusal(RoomRequest::LOGIN, *refusal).value());
        connection->close();
        return;
    }
    // Later packets find their account and table through these two, so they are set before the
    // table admits the link.
    connection->uid = account->uid;
    connection->tableId = table->id();
    table->admit(connection);
    if (table->rules.roomType == TableRules::CASH_TABLE) {
        tellLuckyPotPool(world);
    }
}

} // namespace

bool serveRoom(World& world, const ConnectionRef& connection, const Packet& packet) {
    const int command = packet.command();
    if (command == RoomRequest::LOGIN) {
        logIn(world, connection, PacketReader(packet));
        return true;
    }
    // Both lookups are dereferenced unchecked: they rely on a login that has filled in the
    // connection's uid and table id.
    Table& table = *world.table(connection->tableId);
    Request request{table, *world.account(connection->uid), table.seatOf(connection->uid), command,
                    PacketReader(packet)};
    if (FROM_ANYBODY.contains(command)) {
        FROM_ANYBODY.at(command)(request);
        return true;
    }
    if (FROM_A_SEAT.contains(command) && request.seat) {
        FROM_A_SEAT.at(command)(request, *request.seat);
    }
    // A seat's command from a spectator still counts as known, though nothing was done; false is
    // left for commands in neither map.
    return FROM_A_SEAT.contains(command);
}

// A handler that starts to call `refuse` needs its command listed here. The packet for a refused
// tip carries no code, so `tipDealer` gives none.
std::optional<Packet> roomRefusal(int request, int code) {
    switch (request) {
    case RoomRequest::LOGIN: return Packet(RoomMessage::LOGIN_REFUSED).i16(code);
    case RoomRequest::SIT_DOWN: return Packet(RoomMessage::SIT_DOWN_REFUSED).i16(code);
    case RoomRequest::GIVE_CHIPS: return Packet(RoomMessage::CHIPS_REFUSED).i16(code);
    case RoomRequest::TIP_DEALER: return Packet(RoomMessage::TIP_REFUSED);
    case RoomRequest::LOTTO_NEXT:
    case RoomRequest::LOTTO_ALWAYS:
    case RoomRequest::LOTTO_KEEP: return Packet(RoomMessage::LOTTO_REFUSED).i16(code);
    default: return std::nullopt;
    }
}

} // namespace cardora::devserver
