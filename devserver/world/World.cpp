/*
 * Holds the world's accounts and tables and enters their moves of chips, gold, points, props,
 * tickets and gifts in one ledger. The public credits and charges check the sign of an amount,
 * then pass it to one of two private shifts, which change the count first and enter the move only
 * if the count accepted it. Chips at a table are changed by the table, and only their ledger entry
 * is made here. The audit at the end replays the ledger against the holdings, so code that changes
 * a holding without an entry, or the reverse, shows up there as a difference. A kept world needs
 * both its accounts and its ledger put back, since restoring an account records nothing.
 */
#include "devserver/world/World.h"

#include "devserver/room/Table.h"
#include "devserver/world/AccountRecord.h"
#include "devserver/world/Levels.h"
#include "platform/core/Value.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace cardora::devserver {

namespace {

// User ids and table ids both count up from their first value by the size of their container,
// which works because neither accounts nor tables are ever removed.
constexpr Uid FIRST_UID = 100'001;
constexpr int FIRST_TABLE_ID = 1001;
constexpr int KEY_LENGTH = 32;

// Each draw from 0 to 15 gives exactly one hexadecimal digit, so a key costs 32 draws. They come
// from the world's shared dice, so making a key shifts what every later draw returns.
QString randomKey(Chance& chance) {
    QString key;
    while (key.size() < KEY_LENGTH) {
        key += QString::number(chance.between(0, 15), 16);
    }
    return key;
}

/// Adds the change to a count that the holdings keep; false, and the count as it was, when it would take more
/// than the count holds or grow past what the count can hold.
template <typename Count>
bool moveCount(Count& held, qint64 change) {
    // The sum is made in 64 bits, so an int count near its maximum is refused and does not wrap. A
    // held 2 with a change of -3 gives -1 and is refused as well.
    const qint64 after = qint64(held) + change;
    if (after < 0 || after > std::numeric_limits<Count>::max())
        return false;
    held = static_cast<Count>(held + change);
    return true;
}

/// The same for a kind of prop, which a refused move does not add to the kinds held.
bool moveProps(std::map<int, int>& props, int kind, qint64 change) {
    // An unknown kind is tried on a local zero first, so taking one prop of a kind that the
    // account lacks fails before anything is inserted. A kind that is used up stays in the map
    // with a count of 0, which holdingsOf() filters out.
    const auto held = props.find(kind);
    if (held == props.end()) {
        int none = 0;
        return moveCount(none, change) && props.emplace(kind, none).second;
    }
    return moveCount(held->second, change);
}

/// A credit's amount, which takes nothing: chips and goods leave an account by a charge, whose refusal its
/// caller must answer.
qint64 creditOf(qint64 amount) {
    // A negative amount is a caller's mistake and not a refusal, so it throws before any count or
    // ledger entry has changed.
    if (amount < 0)
        throw std::logic_error("a credit takes nothing; goods leave an account by a charge");
    return amount;
}

/// A charge's amount, which gives nothing.
qint64 chargeOf(qint64 amount) {
    if (amount < 0)
        throw std::logic_error("a charge gives nothing; goods come to an account by a credit");
    return amount;
}

/// The goods by their number, as the ledger's faults name them.
constexpr std::array GOOD_NAMES{"gold",  "points", "props", "gifts", "tickets",
                                "chips", "bank",   "seat",  "stack"};

// The names are looked up by the number of the enumerator, so their order has to follow that of
// Good, and a good without a name makes at() throw. Kind 0 stands for no kind and is left out of
// the text.
QString nameOf(World::Good good, int kind) {
    const QString name = GOOD_NAMES.at(std::size_t(good));
    return kind == 0 ? name : QString("%1 of kind %2").arg(name).arg(kind);
}

/// Chips that count as money, which the house's takings are made of; a match's stack is none.
bool isMoney(World::Good good) {
    // Decides which moves count towards the house's takings and towards the world's total in
    // unsummed(). Gold, points, props, tickets and gifts are left out of both.
    return good == World::Good::Chips || good == World::Good::Bank || good == World::Good::Seat;
}

} // namespace

// The parameter hides the member and has been moved from by the time the dice are seeded, hence
// this->settings. It relies on the members' order in the class: settings before the dice, and the
// scheduler before the calendar that refers to it.
World::World(Settings settings)
    : settings(std::move(settings)), calendar(scheduler), chance(this->settings.seed) {
    calendar.setDaysAhead(this->settings.daysOn);
}

// Defined here because the header only forward-declares Table, and destroying the unique_ptrs to
// tables needs the complete type.
World::~World() = default;

// The first account gets 100001, the third 100003. Chips for the bank pass through the hand: an
// opening of 50 million in hand and 10 million in the bank credits the hand with 60 million, then
// moves 10 million on. The account should come without goods of its own, as the ledger would have
// no entry for them.
Account& World::addAccount(Account account, Opening opening) {
    const Uid uid = FIRST_UID + static_cast<Uid>(_accounts.size());
    account.uid = uid;
    account.createdAt = calendar.unixTime();
    Account& made = _accounts.insert_or_assign(uid, std::move(account)).first->second;
    // The opening is the account's first moves, so that its goods are what its ledger adds up to.
    const bool opened = shiftMoney(made, opening.chips + opening.bank, Party::Opening) &&
                        moveToBank(made, opening.bank) &&
                        shiftGoods(made, Good::Gold, opening.gold, 0, Party::Opening) &&
                        shiftGoods(made, Good::Points, opening.points, 0, Party::Opening) &&
                        std::ranges::all_of(opening.props, [&](const auto& props) {
                            return shiftGoods(made, Good::Prop, props.second, props.first, Party::Opening);
                        });
    if (!opened)
        throw std::logic_error("an account cannot open with less than nothing");
    return made;
}

// Records nothing, because the moves behind these goods come back through restoreLedger(). An
// account already held under this id is overwritten in place, so references to it stay valid but
// show the restored one.
Account& World::restoreAccount(Account account) {
    const Uid uid = account.uid;
    return _accounts.insert_or_assign(uid, std::move(account)).first->second;
}

Account* World::account(Uid uid) {
    const auto found = _accounts.find(uid);
    return found == _accounts.end() ? nullptr : &found->second;
}

// Accounts are visited in ascending order of user id, so when several match, the one with the
// lowest id is returned.
Account* World::findAccount(const std::function<bool(const Account&)>& matches) {
    for (auto& [uid, account] : _accounts) {
        if (matches(account)) {
            return &account;
        }
    }
    return nullptr;
}

// The pair in use is filed among the outdated keys before it is replaced; an account without an
// mtkey has no pair to file. The braces evaluate left to right, so the same state of the dice
// always yields the same two keys in the same order.
void World::renewKeys(Account& account) {
    if (!account.keys.mtkey.isEmpty()) {
        account.outdatedKeys.push_back(account.keys);
    }
    account.keys = {randomKey(chance), randomKey(chance)};
}

// The table is built before it joins the list, so table() does not find its id while its
// constructor runs. Holding it by unique_ptr keeps references to it valid when the vector grows.
Table& World::addTable(const TableRules& rules) {
    const int id = FIRST_TABLE_ID + static_cast<int>(_tables.size());
    return *_tables.emplace_back(std::make_unique<Table>(*this, id, rules));
}

// Reverses the numbering of addTable(): id 1003 is index 2. Ids below 1001 or past the last table
// give null, so an account's tableId can be passed in without checking it first.
Table* World::table(int id) const {
    const bool exists = id >= FIRST_TABLE_ID && id - FIRST_TABLE_ID < std::ssize(_tables);
    return exists ? _tables[id - FIRST_TABLE_ID].get() : nullptr;
}

Chips World::balance(const Account& account) const {
    // A match's chips are not money.
    Table* seatedAt = table(account.tableId);
    // The seat is read without a check, so an account whose tableId names a cash table must have a
    // seat there.
    const bool holdsChips = seatedAt && !seatedAt->isMatch();
    return account.money() + (holdsChips ? seatedAt->seatOf(account.uid)->chips : 0);
}

// A refused credit is logged and kept by refused(), as the caller may well ignore the result. The
// push comes after the move, so it carries the new balance.
bool World::changeMoney(Account& account, Chips credit, Side from, Tell tell) {
    if (!shiftMoney(account, creditOf(credit), from))
        return refused(account, Good::Chips, credit);
    if (tell == Tell::Client)
        pushBalance(account);
    return true;
}

// Unlike a refused credit, a refused charge is not logged: a hand that is short is an ordinary
// outcome, which the caller has to handle.
bool World::chargeMoney(Account& account, Chips chips, Tell tell) {
    if (!shiftMoney(account, -chargeOf(chips), Party::House))
        return false;
    if (tell == Tell::Client)
        pushBalance(account);
    return true;
}

bool World::settleMoney(Account& account, Chips change, Side with) {
    return shiftMoney(account, change, with);
}

// Both hands are checked before either changes, so a pass never stops halfway. The room left is
// found by subtraction, since adding first could overflow, and that needs the negative amounts
// ruled out before it. The two entries mirror each other, which is what unmatched() looks for.
bool World::passMoney(Account& giver, Account& receiver, Chips chips) {
    Chips& given = giver.holdings._wealth.chips;
    Chips& received = receiver.holdings._wealth.chips;
    if (&giver == &receiver || chips < 0 || given < chips ||
        received > std::numeric_limits<Chips>::max() - chips)
        return false;
    given -= chips;
    received += chips;
    record(giver, Good::Chips, -chips, 0, Side::player(receiver.uid));
    record(receiver, Good::Chips, chips, 0, Side::player(giver.uid));
    pushBalance(giver);
    return true;
}

bool World::shiftMoney(Account& account, Chips change, Side side) {
    if (!moveCount(account.holdings._wealth.chips, change))
        return false;
    record(account, Good::Chips, change, 0, side);
    return true;
}

// A negative amount withdraws: with 200 in the bank, -300 is refused because 200 is less than 300.
// The two entries, one for the bank and one for the hand, cancel out, so the world's total stays
// the same.
bool World::moveToBank(Account& account, Chips chips) {
    Wealth& wealth = account.holdings._wealth;
    if (wealth.chips < chips || wealth.bank < -chips)
        return false;
    wealth.bank += chips;
    record(account, Good::Bank, chips, 0, Party::Own);
    return shiftMoney(account, -chips, Party::Own);
}

// Changes the hand and the ledger but not the seat itself. The caller has to put the same chips on
// the seat, or unreplayed() will find the seat and its ledger apart.
bool World::moveToSeat(Account& account, Chips chips) {
    if (chips < 0 || !shiftMoney(account, -chips, Party::Own))
        return false;
    record(account, Good::Seat, chips, 0, Party::Own);
    return true;
}

// The counterpart of moveToSeat(); here too the seat's own count is left to the caller. Failure
// throws instead of returning false, and does so before the seat's entry is made.
void World::moveFromSeat(Account& account, Chips chips) {
    if (chips < 0)
        throw std::logic_error("a seat gives chips back, it takes none");
    if (!shiftMoney(account, chips, Party::Own))
        throw std::logic_error("a seat gave back more chips than a hand can hold");
    record(account, Good::Seat, -chips, 0, Party::Own);
}

// Only writes the entry; no holding changes here. With the house as the other side, a change of
// -500 at a seat raises the takings by 500, while the same change to a match's stack leaves them
// alone.
void World::moveAtTable(const Account& account, Good good, Chips change, Party party) {
    if (good != Good::Seat && good != Good::Stack)
        throw std::logic_error("a table holds the chips of a seat or a match's stack");
    record(account, good, change, 0, party);
}

void World::passAtTable(const Account& giver, const Account& receiver, Good good, Chips chips) {
    if (good != Good::Seat && good != Good::Stack)
        throw std::logic_error("a table holds the chips of a seat or a match's stack");
    record(giver, good, -chips, 0, Side::player(receiver.uid));
    record(receiver, good, chips, 0, Side::player(giver.uid));
}

// A refusal falls through to refused(), which logs it and returns false, so the result is true
// only when the goods moved.
bool World::changeGoods(Account& account, Good good, qint64 credit, Side from, int kind) {
    return shiftGoods(account, good, creditOf(credit), kind, from) || refused(account, good, credit);
}

bool World::chargeGoods(Account& account, Good good, qint64 count, int kind) {
    return shiftGoods(account, good, -chargeOf(count), kind, Party::House);
}

bool World::settleGoods(Account& account, Good good, qint64 change, int kind, Side with) {
    return shiftGoods(account, good, change, kind, with);
}

bool World::shiftGoods(Account& account, Good good, qint64 change, int kind, Side side) {
    // A change of nothing succeeds at once, without an entry or a push, and before the good is
    // even looked at.
    if (change == 0)
        return true;
    Holdings& holdings = account.holdings;
    bool moved = false;
    switch (good) {
    case Good::Gold: moved = moveCount(holdings._wealth.gold, change); break;
    case Good::Points: moved = moveCount(holdings._wealth.points, change); break;
    case Good::Prop: moved = moveProps(holdings._wealth.props, kind, change); break;
    case Good::Ticket:
        // Tickets are held to the largest int as well as to the range of their own type. The
        // change is 64 bits wide, so this sum is too.
        moved = holdings._tickets + change <= std::numeric_limits<int>::max() &&
                moveCount(holdings._tickets, change);
        break;
    default: throw std::logic_error("chips move by the money's moves, and a gift whole");
    }
    if (!moved)
        return false;
    // Only props keep their kind in the entry. The other goods here are entered under kind 0, the
    // key under which holdingsOf() counts them, so a stray kind from a caller cannot split their
    // sum.
    record(account, good, change, good == Good::Prop ? kind : 0, side);
    // Points have a push of their own; gold comes with the next balance push.
    if (good == Good::Points && side.party != Party::Opening)
        broadcast.tell(account.uid, Push::SCORE,
                       Value::object({{"nowPoint", QString::number(holdings._wealth.points)}}));
    return true;
}

// Gifts are entered with their id as the kind, and the limit is on gifts of the same id. The entry
// is made first, while the gift has not yet been moved from.
bool World::giveGift(Account& account, OwnedGift gift, Side from) {
    if (account.giftsOf(gift.id) == std::numeric_limits<int>::max())
        return refused(account, Good::Gift, 1);
    record(account, Good::Gift, 1, gift.id, from);
    account.holdings._gifts.push_back(std::move(gift));
    return true;
}

// The giver's two entries cancel out, so its holdings stay untouched and only the receiver's list
// grows. The receiver's room is checked before the first entry, so a refusal leaves no trace in
// the ledger.
bool World::passGift(Account& giver, Account& receiver, OwnedGift gift) {
    if (receiver.giftsOf(gift.id) == std::numeric_limits<int>::max())
        return refused(receiver, Good::Gift, 1);
    record(giver, Good::Gift, 1, gift.id, Party::House);
    record(giver, Good::Gift, -1, gift.id, Side::player(receiver.uid));
    record(receiver, Good::Gift, 1, gift.id, Side::player(giver.uid));
    receiver.holdings._gifts.push_back(std::move(gift));
    return true;
}

// The iterator must point into this account's own gifts. The id is read before the erase, which
// invalidates this iterator and those to later gifts.
void World::takeGift(Account& account, std::vector<OwnedGift>::const_iterator gift) {
    record(account, Good::Gift, -1, gift->id, Party::House);
    account.holdings._gifts.erase(gift);
}

// The house's side is the opposite of the account's: a charge of 5,000 is entered as -5,000 and
// adds 5,000 to the takings. Zero changes are dropped here, so callers need not test for them.
void World::record(const Account& account, Good good, qint64 change, int kind, Side side) {
    if (change == 0)
        return;
    _ledger.push_back({account.uid, good, kind, change, side.party, side.peer});
    if (side.party == Party::House && isMoney(good))
        _houseMoves -= change;
}

// Always returns false, so that a credit can log its failure and return it in one expression.
bool World::refused(const Account& account, Good good, qint64 credit) {
    const QString fault = QString("the ledger refused to credit %1 %2 to %3, past what it can hold")
                              .arg(credit)
                              .arg(nameOf(good, 0))
                              .arg(account.uid);
    qWarning().noquote() << fault;
    _refusedCredits << fault;
    return false;
}

bool World::spendProp(Account& account, int kind) {
    return chargeGoods(account, Good::Prop, 1, kind);
}

// Whatever the kept takings hold beyond the moves of this ledger becomes the opening: with kept
// takings of 900 and house moves worth 700, it is 200. takings() then returns the kept 900 again.
void World::restoreLedger(std::vector<LedgerMove> ledger, Chips takings) {
    _ledger = std::move(ledger);
    _houseMoves = 0;
    for (const LedgerMove& move : _ledger) {
        if (move.party == Party::House && isMoney(move.good))
            _houseMoves -= move.change;
    }
    _houseOpening = takings - _houseMoves;
}

// Moves of -100 and +40 with the same other side become one of -60, and those that cancel out
// vanish. The peer is part of the key, so unmatched() still works afterwards. The takings need no
// update, as the sums for the house stay the same. The result is ordered by account and good, no
// longer by time.
void World::compactLedger() {
    std::map<std::tuple<Uid, Good, int, Party, Uid>, qint64> sums;
    for (const LedgerMove& move : _ledger)
        sums[{move.uid, move.good, move.kind, move.party, move.peer}] += move.change;
    std::vector<LedgerMove> summed;
    for (const auto& [side, change] : sums) {
        const auto& [uid, good, kind, party, peer] = side;
        if (change != 0)
            summed.push_back({uid, good, kind, change, party, peer});
    }
    _ledger = std::move(summed);
}

QStringList World::unreplayed() const {
    std::map<Uid, std::map<std::pair<Good, int>, qint64>> replayed;
    for (const LedgerMove& move : _ledger)
        replayed[move.uid][{move.good, move.kind}] += move.change;
    QStringList differences;
    for (const auto& [uid, account] : _accounts) {
        const std::map<std::pair<Good, int>, qint64> held = holdingsOf(account);
        auto& moved = replayed[uid];
        // holdingsOf() leaves out counts of zero, so sums of zero must go too before the two maps
        // can be compared whole.
        std::erase_if(moved, [](const auto& each) { return each.second == 0; });
        if (moved == held)
            continue;
        // The goods held are checked first, with a sum of 0 where the ledger has none; the second
        // loop adds only goods that are in the ledger but not held. Each difference is thus told
        // once.
        for (const auto& [good, count] : held) {
            if (const qint64 sum = moved.contains(good) ? moved.at(good) : 0; sum != count)
                differences << QString("%1 holds %2 %3, its ledger %4")
                                   .arg(uid)
                                   .arg(count)
                                   .arg(nameOf(good.first, good.second))
                                   .arg(sum);
        }
        for (const auto& [good, sum] : moved) {
            if (!held.contains(good))
                differences << QString("%1 holds no %2, its ledger %3")
                                   .arg(uid)
                                   .arg(nameOf(good.first, good.second))
                                   .arg(sum);
        }
    }
    if (const QString sum = unsummed(); !sum.isEmpty())
        differences << sum;
    return differences + unmatched();
}

QStringList World::unmatched() const {
    // What each player gave each other player, and took in from them, by good.
    std::map<std::tuple<Uid, Uid, Good, int>, qint64> passed;
    for (const LedgerMove& move : _ledger) {
        if (move.party == Party::Player)
            passed[{move.uid, move.peer, move.good, move.kind}] += move.change;
    }
    QStringList differences;
    for (const auto& [pair, change] : passed) {
        const auto& [uid, peer, good, kind] = pair;
        // The opposite entry has the two ids swapped. If 100001 moved -500 with 100002, the other
        // side must show +500.
        const auto back = passed.find({peer, uid, good, kind});
        const qint64 mirrored = back == passed.end() ? 0 : back->second;
        // When both directions exist, only the lower id reports, so that a mismatch is not told
        // twice. When one is absent, the side that exists reports, whichever id it has.
        if (change != -mirrored && (uid < peer || back == passed.end()))
            differences << QString("%1 moved %2 %3 with %4, who moved %5")
                               .arg(uid)
                               .arg(change)
                               .arg(nameOf(good, kind))
                               .arg(peer)
                               .arg(mirrored);
    }
    return differences;
}

QString World::unsummed() const {
    Chips brought = 0;
    for (const LedgerMove& move : _ledger) {
        const bool fromOutside = move.party == Party::Opening || move.party == Party::Purchase;
        brought += fromOutside && isMoney(move.good) ? move.change : 0;
    }
    // This leaves just the house moves of the present ledger; takings from before it have no
    // opening or purchase to set against them. For example, an opening of 50 million less a charge
    // of 1 million is 49 million in hand plus 1 million here.
    Chips held = takings() - _houseOpening;
    for (const auto& [uid, account] : _accounts) {
        const Table* table = this->table(account.tableId);
        // The seat's chips are found as the balance less the hand. Matches are skipped here and
        // for the pots below, as their chips are not money.
        held += account.money() + account.bank() +
                (table && !table->isMatch() ? balance(account) - account.money() : 0);
    }
    for (const auto& table : _tables) {
        if (const Hand* hand = table->croupier().hand(); hand && !table->isMatch())
            held += hand->chipsInPlay();
    }
    if (held == brought)
        return {};
    return QString("the world holds %1 chips in hands, banks, seats, pots and the house's takings, but was "
                   "brought %2 by openings and purchases")
        .arg(held)
        .arg(brought);
}

std::map<std::pair<World::Good, int>, qint64> World::holdingsOf(const Account& account) const {
    std::map<std::pair<Good, int>, qint64> held{{{Good::Chips, 0}, account.money()},
                                                {{Good::Bank, 0}, account.bank()},
                                                {{Good::Gold, 0}, account.gold()},
                                                {{Good::Points, 0}, account.points()},
                                                {{Good::Ticket, 0}, account.scratchTickets()}};
    for (const auto& [kind, count] : account.props())
        held[{Good::Prop, kind}] = count;
    // Gifts are held one by one, so they are counted by id: two with id 7 make a count of 2 under
    // that kind.
    for (const OwnedGift& gift : account.gifts())
        ++held[{Good::Gift, gift.id}];
    // Chips at a table are filed under the good that moveAtTable() enters them with, the stack for
    // a match and the seat for a cash table, so that they compare with the right entries.
    if (Table* table = this->table(account.tableId)) {
        if (const Seat* seat = table->seatOf(account.uid))
            held[{table->isMatch() ? Good::Stack : Good::Seat, 0}] = seat->chips;
    }
    std::erase_if(held, [](const auto& each) { return each.second == 0; });
    return held;
}

// The hand and the seat are sent apart: 2 million in hand and 500,000 at a cash table go out as
// those two numbers. In a match the second is 0.
void World::pushBalance(const Account& account) const {
    broadcast.tell(account.uid, Push::CHIP_UPDATE,
                   Value::object({{"money", account.money()},
                                  {"chips", balance(account) - account.money()},
                                  {"mirrun", account.gold()}}));
}

// One gain can pass several levels: from 3 to 5 it pays the rewards of levels 4 and 5 as a single
// credit, with one entry and one push. The new level is announced before the chips arrive.
void World::addExperience(Account& account, int gain) {
    const int levelBefore = levelOf(account.experience);
    account.experience += gain;
    if (const int level = levelOf(account.experience); level > levelBefore) {
        broadcast.tell(account.uid, Push::LEVEL_UP, Packet::fields().i32(level));
        Chips reward = 0;
        for (int reached = levelBefore + 1; reached <= level; ++reached) {
            reward += levelUpChips(reached);
        }
        changeMoney(account, reward, Party::House, Tell::Client);
    }
}

} // namespace cardora::devserver
