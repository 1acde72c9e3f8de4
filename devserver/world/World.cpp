#include "devserver/world/World.h"

#include "devserver/room/Table.h"
#include "devserver/world/AccountRecord.h"
#include "devserver/world/Levels.h"
#include "platform/core/Value.h"

#include <limits>
#include <stdexcept>

namespace cardora::devserver {

namespace {

constexpr Uid FIRST_UID = 100'001;
constexpr int FIRST_TABLE_ID = 1001;
constexpr int KEY_LENGTH = 32;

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
    const qint64 after = qint64(held) + change;
    if (after < 0 || after > std::numeric_limits<Count>::max())
        return false;
    held = static_cast<Count>(held + change);
    return true;
}

/// The same for a kind of prop, which a refused move does not add to the kinds held.
bool moveProps(std::map<int, int>& props, int kind, qint64 change) {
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

} // namespace

World::World(Settings settings)
    : settings(std::move(settings)), calendar(scheduler), chance(this->settings.seed) {
    calendar.setDaysAhead(this->settings.daysOn);
}

World::~World() = default;

Account& World::addAccount(Account account, Opening opening) {
    const Uid uid = FIRST_UID + static_cast<Uid>(_accounts.size());
    account.uid = uid;
    account.createdAt = calendar.unixTime();
    Holdings& holdings = account.holdings;
    holdings._money = opening.chips;
    holdings._bank = opening.bank;
    holdings._gold = opening.gold;
    holdings._points = opening.points;
    holdings._props = std::move(opening.props);
    return _accounts.insert_or_assign(uid, std::move(account)).first->second;
}

Account& World::restoreAccount(Account account) {
    const Uid uid = account.uid;
    return _accounts.insert_or_assign(uid, std::move(account)).first->second;
}

Account* World::account(Uid uid) {
    const auto found = _accounts.find(uid);
    return found == _accounts.end() ? nullptr : &found->second;
}

Account* World::findAccount(const std::function<bool(const Account&)>& matches) {
    for (auto& [uid, account] : _accounts) {
        if (matches(account)) {
            return &account;
        }
    }
    return nullptr;
}

void World::renewKeys(Account& account) {
    if (!account.keys.mtkey.isEmpty()) {
        account.outdatedKeys.push_back(account.keys);
    }
    account.keys = {randomKey(chance), randomKey(chance)};
}

Table& World::addTable(const TableRules& rules) {
    const int id = FIRST_TABLE_ID + static_cast<int>(_tables.size());
    return *_tables.emplace_back(std::make_unique<Table>(*this, id, rules));
}

Table* World::table(int id) const {
    const bool exists = id >= FIRST_TABLE_ID && id - FIRST_TABLE_ID < std::ssize(_tables);
    return exists ? _tables[id - FIRST_TABLE_ID].get() : nullptr;
}

Chips World::balance(const Account& account) const {
    // A match's chips are not money.
    Table* seatedAt = table(account.tableId);
    const bool holdsChips = seatedAt && !seatedAt->isMatch();
    return account.money() + (holdsChips ? seatedAt->seatOf(account.uid)->chips : 0);
}

bool World::changeMoney(Account& account, Chips credit) {
    if (!moveMoney(account, credit))
        return false;
    pushBalance(account);
    return true;
}

bool World::moveMoney(Account& account, Chips credit) {
    return shiftMoney(account, creditOf(credit));
}

bool World::chargeMoney(Account& account, Chips chips) {
    if (!takeMoney(account, chips))
        return false;
    pushBalance(account);
    return true;
}

bool World::takeMoney(Account& account, Chips chips) {
    return shiftMoney(account, -chargeOf(chips));
}

bool World::settleMoney(Account& account, Chips change) {
    return shiftMoney(account, change);
}

bool World::shiftMoney(Account& account, Chips change) {
    if (!moveCount(account.holdings._money, change))
        return false;
    if (change != 0)
        _moneyMoves.push_back({account.uid, change});
    return true;
}

bool World::moveToBank(Account& account, Chips chips) {
    Holdings& holdings = account.holdings;
    if (holdings._money < chips || holdings._bank < -chips)
        return false;
    holdings._bank += chips;
    return shiftMoney(account, -chips);
}

bool World::moveToSeat(Account& account, Chips chips) {
    return chips >= 0 && moveCount(account.holdings._money, -chips);
}

void World::moveFromSeat(Account& account, Chips chips) {
    if (chips < 0)
        throw std::logic_error("a seat gives chips back, it takes none");
    account.holdings._money += chips;
}

bool World::changeGoods(Account& account, Good good, qint64 credit, int kind) {
    return shiftGoods(account, good, creditOf(credit), kind);
}

bool World::chargeGoods(Account& account, Good good, qint64 count, int kind) {
    return shiftGoods(account, good, -chargeOf(count), kind);
}

bool World::settleGoods(Account& account, Good good, qint64 change, int kind) {
    return shiftGoods(account, good, change, kind);
}

bool World::shiftGoods(Account& account, Good good, qint64 change, int kind) {
    if (change == 0)
        return true;
    Holdings& holdings = account.holdings;
    bool moved = false;
    switch (good) {
    case Good::Gold: moved = moveCount(holdings._gold, change); break;
    case Good::Points: moved = moveCount(holdings._points, change); break;
    case Good::Prop: moved = moveProps(holdings._props, kind, change); break;
    case Good::Gift:
    case Good::Ticket: throw std::logic_error("gifts and tickets are moved by their features, with an entry");
    }
    if (!moved)
        return false;
    record(account, good, change, good == Good::Prop ? kind : 0);
    // Points have a push of their own; gold comes with the next balance push.
    if (good == Good::Points)
        broadcast.tell(account.uid, Push::SCORE,
                       Value::object({{"nowPoint", QString::number(holdings._points)}}));
    return true;
}

std::optional<World::Entry> World::enter(const Account& account, Good good, qint64 change, qint64 held,
                                         int kind) {
    if (good != Good::Gift && good != Good::Ticket)
        throw std::logic_error("gold, points and props are moved by changeGoods");
    if (held < 0 || change < -held || change > std::numeric_limits<int>::max() - held)
        return std::nullopt;
    record(account, good, change, kind);
    return std::optional<Entry>(std::in_place, Entry::Key(), good, kind, change);
}

void World::record(const Account& account, Good good, qint64 change, int kind) {
    if (change != 0)
        _goodsMoves.push_back({account.uid, good, kind, change});
}

bool World::spendProp(Account& account, int kind) {
    return chargeGoods(account, Good::Prop, 1, kind);
}

void World::pushBalance(const Account& account) const {
    broadcast.tell(account.uid, Push::CHIP_UPDATE,
                   Value::object({{"money", account.money()},
                                  {"chips", balance(account) - account.money()},
                                  {"mirrun", account.gold()}}));
}

void World::addExperience(Account& account, int gain) {
    const int levelBefore = levelOf(account.experience);
    account.experience += gain;
    if (const int level = levelOf(account.experience); level > levelBefore) {
        broadcast.tell(account.uid, Push::LEVEL_UP, Packet::fields().i32(level));
        Chips reward = 0;
        for (int reached = levelBefore + 1; reached <= level; ++reached) {
            reward += levelUpChips(reached);
        }
        // The house pays it, so that no chip comes from nowhere.
        takings -= reward;
        changeMoney(account, reward);
    }
}

} // namespace cardora::devserver
