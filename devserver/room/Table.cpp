/*
 * Keeps the seats and the viewers of one table, and moves chips between seats, accounts and the
 * ledger around the hands that its croupier plays. Seats and viewers are separate maps: an account
 * may watch without sitting, or stay seated after its link has closed. At a cash table chips are
 * the account's own money moved to the seat; at a match they are a stack that the house deals and
 * takes back. Whatever may let play go on, such as a login, a new player or a return, ends by
 * waking the croupier.
 */
#include "devserver/room/Table.h"

#include "devserver/room/TablePackets.h"
#include "devserver/world/World.h"

#include <utility>

namespace cardora::devserver {

namespace {

constexpr std::chrono::seconds LONGEST_ABSENCE{300};

} // namespace

Table::Table(World& world, int id, TableRules rules)
    : rules(std::move(rules)), _world(world), _id(id), _croupier(*this) {}

Seat* Table::seat(int id) {
    const auto found = _seats.find(id);
    return found == _seats.end() ? nullptr : &found->second;
}

Seat* Table::seatOf(Uid uid) {
    for (auto& [id, seat] : _seats) {
        if (seat.account->uid == uid) {
            return &seat;
        }
    }
    return nullptr;
}

// The pointers lead into the map's nodes, which stay put when other seats are added or erased. The
// list is a copy, so a caller can stand players up while walking it.
std::vector<Seat*> Table::seats() {
    std::vector<Seat*> taken;
    for (auto& [id, seat] : _seats) {
        taken.push_back(&seat);
    }
    return taken;
}

void Table::admit(const ConnectionRef& connection) {
    Account& account = *_world.account(connection->uid);
    // The new link takes the account's place before the old one is closed, so packets to this uid
    // already reach the new one. A first visit finds a null entry and skips the refusal.
    if (const ConnectionRef earlier = std::exchange(_viewers[account.uid], connection)) {
        earlier->send(Packet(RoomMessage::LOGIN_REFUSED).i16(Refusal::LOGGED_IN_ELSEWHERE));
        earlier->close();
    }
    account.lastTableId = _id;
    connection->send(snapshotPacket(*this, account));
    connection->send(extraInfoPacket(*this, account));
    connection->send(Packet(RoomMessage::OWNER).i32(rules.owner));
    // Logging in again ends an absence: the alarm that would give the seat up is cancelled.
    if (Seat* own = seatOf(account.uid)) {
        markBack(*own);
    }
    _croupier.wake();
}

void Table::dismiss(Uid uid) {
    if (Seat* own = seatOf(uid)) {
        stand(*own);
    }
    if (const auto viewer = _viewers.extract(uid)) {
        viewer.mapped()->close();
    }
}

// The seat goes first, while the link is still open, so the player sees the table's stand-up
// message and then the two notices. By the time dismiss runs there is no seat left, and it only
// closes the link.
void Table::kick(Uid uid) {
    banned.insert(uid);
    if (Seat* own = seatOf(uid)) {
        stand(*own);
    }
    send(uid, Packet(RoomMessage::KICKED));
    send(uid, Packet(RoomMessage::REMOVED));
    dismiss(uid);
}

// Drops closed links before it answers, so asking changes the viewer map; isWatchedBy relies on
// this to count open links only.
bool Table::isWatched() {
    std::erase_if(_viewers, [](const auto& viewer) { return !viewer.second->isOpen(); });
    return !_viewers.empty();
}

bool Table::isWatchedBy(Uid uid) {
    return isWatched() && _viewers.contains(uid);
}

bool Table::playsOn() {
    return isWatched() || (rules.roomType == TableRules::KNOCKOUT_TABLE && isUnderWay);
}

void Table::send(Uid uid, const Packet& packet) const {
    if (const auto viewer = _viewers.find(uid); viewer != _viewers.end()) {
        viewer->second->send(packet);
    }
}

void Table::sendToAll(const Packet& packet) const {
    for (const auto& [uid, connection] : _viewers) {
        connection->send(packet);
    }
}

void Table::sendToEach(const std::function<Packet(const Account&)>& packetFor) const {
    for (const auto& [uid, connection] : _viewers) {
        connection->send(packetFor(*_world.account(uid)));
    }
}

std::optional<int> Table::sitDown(Account& account, int seatId, Chips chips) {
    if (const auto refusal = refusalOf(account, seatId, chips)) {
        return refusal;
    }
    account.tableId = _id;
    // The seat is placed with no chips, and buyIn adds them once the money has moved, so they are
    // not counted twice.
    buyIn(_seats[seatId] = Seat{.id = seatId, .account = &account, .buyIn = chips}, chips);
    _croupier.wake();
    return std::nullopt;
}

void Table::seatForMatch(Account& account, int seatId, Chips chips) {
    // The house deals a match's stack, and takes back what is left of it when the player stands.
    enterChips(placeForMatch(account, seatId, chips), chips, Party::House);
}

// Makes no ledger entry, since moveTo also comes through here with chips that were entered when
// they were first dealt. seatForMatch adds the entry for a fresh stack.
Seat& Table::placeForMatch(Account& account, int seatId, Chips chips) {
    account.tableId = _id;
    Seat& seat = _seats[seatId] = Seat{.id = seatId, .account = &account, .chips = chips, .buyIn = chips};
    sendToAll(sitDownPacket(*this, seat));
    _croupier.wake();
    return seat;
}

void Table::stand(Seat& seat) {
    // The croupier lets go of the seat before its chips are paid out and its entry is erased.
    _croupier.release(seat);
    // Account and seat id are copied out because the erase below destroys the seat that the
    // parameter refers to.
    Account& account = *seat.account;
    const int seatId = seat.id;
    // A match's chips are not the player's money.
    if (isMatch())
        enterChips(seat, -seat.chips, Party::House);
    else
        _world.moveFromSeat(account, seat.chips);
    account.tableId = 0;
    _seats.erase(seatId);
    sendToAll(Packet(RoomMessage::STOOD_UP).i8(seatId).i64(account.money()));

    const auto viewer = _viewers.find(account.uid);
    // Relief is considered only for a player whose link is open to hear of it; otherwise just the
    // balance is pushed.
    if (viewer != _viewers.end() && viewer->second->isOpen()) {
        grantRelief(account);
    } else {
        _world.pushBalance(account);
    }
}

void Table::moveTo(Seat& seat, Table& other, int seatId) {
    Account& account = *seat.account;
    // The chips and the id must be read before the erase ends the seat's life.
    const Chips chips = seat.chips;
    const int seatIdHere = seat.id;
    _seats.erase(seatIdHere);
    sendToAll(Packet(RoomMessage::STOOD_UP).i8(seatIdHere).i64(account.money()));
    other.placeForMatch(account, seatId, chips);
    if (auto viewer = _viewers.extract(account.uid)) {
        // The link is pointed at the new table before that table admits it. As the player is
        // already seated there, admit sends the snapshot for a returning player.
        viewer.mapped()->tableId = other.id();
        other.admit(viewer.mapped());
    }
}

void Table::changeChips(Seat& seat, Chips change, Party party) {
    seat.chips += change;
    enterChips(seat, change, party);
    _croupier.changeStack(seat, change);
}

void Table::enterChips(const Seat& seat, Chips change, Party party) const {
    _world.moveAtTable(*seat.account, isMatch() ? Good::Stack : Good::Seat, change, party);
}

// One ledger entry covers both sides, so the chips at the table add up to the same sum before and
// after. The croupier hears of each stack separately.
void Table::passChips(Seat& giver, Seat& receiver, Chips chips) {
    giver.chips -= chips;
    receiver.chips += chips;
    _world.passAtTable(*giver.account, *receiver.account, isMatch() ? Good::Stack : Good::Seat, chips);
    _croupier.changeStack(giver, -chips);
    _croupier.changeStack(receiver, chips);
}

void Table::markAway(Seat& seat) {
    // A second missed turn changes nothing: the alarm keeps its first deadline and the table is
    // told once.
    if (std::exchange(seat.isAway, true)) {
        return;
    }
    // A match keeps the seat of a player who has gone away, and plays on until the blinds have taken it.
    if (!isMatch()) {
        seat.givingUp.set(_world.scheduler, LONGEST_ABSENCE, [this, &seat] { stand(seat); });
    }
    sendToAll(Packet(RoomMessage::AWAY).i8(seat.id).i32(LONGEST_ABSENCE.count()));
}

void Table::markBack(Seat& seat) {
    seat.isAway = false;
    seat.givingUp.cancel();
    _croupier.wake();
}

void Table::tidySeats() {
    for (Seat* seat : seats()) {
        const bool isBroke = seat->chips == 0;
        const bool canRefill = !isMatch() && seat->buysInAgain && seat->account->money() >= rules.minBuyIn();
        // Told while the player still holds the seat. If two go broke in one hand, the one at the
        // lower seat id is reported and stood up first, so the second call sees one player fewer.
        if (isMatch() && isBroke && onOut) {
            onOut(*this, *seat);
        }
        if (seat->standsAfterHand || (isBroke && !canRefill)) {
            stand(*seat);
        } else if (isBroke) {
            // Refills to the first buy-in or to what is left: after a buy-in of 2,000,000, an
            // account with 1,500,000 gets 1,500,000, provided that this reaches the table's
            // smallest buy-in.
            buyIn(*seat, std::min(seat->buyIn, seat->account->money()));
        }
    }
    if (onTidied) {
        onTidied(*this);
    }
}

std::optional<int> Table::refusalOf(const Account& account, int seatId, Chips chips) const {
    if (account.tableId != 0) {
        return Refusal::ALREADY_SEATED;
    }
    // Ids depend on the table's size: with five seats they are 0, 2, 4, 6 and 8, so seat 1 is
    // refused although it is below nine.
    if (std::ranges::count(rules.seatIds(), seatId) == 0) {
        return Refusal::NO_SUCH_SEAT;
    }
    if (_seats.contains(seatId)) {
        return Refusal::SEAT_TAKEN;
    }
    if (chips < rules.minBuyIn() || chips > account.money()) {
        return Refusal::BAD_BUY_IN;
    }
    if (chips > rules.maxBuyIn()) {
        return Refusal::BUY_IN_TOO_LARGE;
    }
    return std::nullopt;
}

void Table::buyIn(Seat& seat, Chips chips) {
    if (!_world.moveToSeat(*seat.account, chips))
        return;
    seat.chips += chips;
    sendToAll(sitDownPacket(*this, seat));
}

void Table::grantRelief(Account& account) {
    // Banked chips count too, so a player with an empty purse but enough in the bank gets no
    // relief.
    if (account.money() + account.bank() >= LOWEST_BUY_IN) {
        return;
    }
    if (const std::int64_t today = _world.calendar.today(); account.reliefDay != today) {
        account.reliefDay = today;
        account.reliefs = 0;
    }
    // Past the last relief the player hears, from a count beyond it and no chips, that none is left.
    if (account.reliefs >= MOST_RELIEFS) {
        send(account.uid, Packet(RoomMessage::RELIEF).i8(MOST_RELIEFS + 1).i64(0));
        return;
    }
    _world.changeMoney(account, RELIEF_CHIPS, World::Party::House, World::Tell::Nobody);
    // The count is raised before it is sent, so the first relief of a day goes out as number 1.
    send(account.uid, Packet(RoomMessage::RELIEF).i8(++account.reliefs).i64(RELIEF_CHIPS));
}

} // namespace cardora::devserver
