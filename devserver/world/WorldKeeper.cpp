#include "devserver/world/WorldKeeper.h"

#include "devserver/room/Table.h"
#include "devserver/world/AccountRecord.h"
#include "devserver/world/Population.h"
#include "devserver/world/World.h"

#include <QDebug>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

namespace cardora::devserver {

namespace {

constexpr auto META = "meta";
constexpr auto ACCOUNT = "account";
constexpr auto SHARED = "shared";
constexpr auto SEED = "seed";
constexpr auto DAYS_AHEAD = "daysAhead";
constexpr auto DAY = "day";
constexpr auto PLAYER = "player";
constexpr auto TAKINGS = "takings";
constexpr auto STATE = "state";
/// The ledger's moves, each under its place in the ledger, written so that the keys sort in that order.
constexpr auto LEDGER = "ledger";
/// The two ledgers that worlds kept before one held every good: chips in hand, and the rest.
constexpr auto MONEY_MOVES = "moneyMoves";
constexpr auto GOODS_MOVES = "goodsMoves";
constexpr int LEDGER_KEY_DIGITS = 12;
/// Bots change with every hand and tell no player of themselves, so they are written now and then only, but
/// for those whose goods moved.
constexpr Duration BOTS_KEPT_EVERY = std::chrono::seconds(10);
/// The chips of the account's seat at a cash table, which a restart gives back.
constexpr auto AT_TABLE = "atTable";

/// What the seat held when the hand under way began, or holds between hands.
Chips chipsAtCashTable(const World& world, const Account& account) {
    Table* table = world.table(account.tableId);
    Seat* seat = table && !table->isMatch() ? table->seatOf(account.uid) : nullptr;
    if (!seat)
        return 0;
    const Hand* hand = table->croupier().hand();
    if (!hand || !seat->isInHand)
        return seat->chips;
    const Player& player = hand->player(seat->id);
    return seat->chips + player.bet + player.inPots;
}

Keeper::Now nowOf(const World& world) {
    return {world.scheduler.now(), world.calendar.at(world.scheduler.now()).toMSecsSinceEpoch()};
}

Value accountRecord(World& world, Account& account) {
    Value record = Keeper::writing().written(account);
    record.set(STATE, account.state.written(nowOf(world)));
    if (const Chips seated = chipsAtCashTable(world, account); seated > 0)
        record.set(AT_TABLE, seated);
    return record;
}

/// What the ledger holds at the tables for each account: its seat's chips at a cash table and its stack in a
/// match.
std::map<Uid, std::map<Good, Chips>> chipsAtTablesInLedger(const World& world) {
    std::map<Uid, std::map<Good, Chips>> held;
    for (const LedgerMove& move : world.ledger()) {
        if (move.good == Good::Seat || move.good == Good::Stack)
            held[move.uid][move.good] += move.change;
    }
    return held;
}

/// The tables start anew: a hand under way is called off, so that the seat holds what it held when the hand
/// began, and its chips go back to the hand; a match's stack goes back to the house, which gives back the
/// fees. A bot that held chips at the seat that the seed gives it keeps them there, which books nothing but
/// the bets called off; one that held none buys in again.
void standUpFromKeptTables(World& world, Account& account, const std::map<Good, Chips>& inLedger,
                           Chips atTable) {
    const auto held = [&](Good good) { return inLedger.contains(good) ? inLedger.at(good) : 0; };
    world.moveAtTable(account, Good::Stack, -held(Good::Stack), Party::House);
    world.moveAtTable(account, Good::Seat, atTable - held(Good::Seat), Party::Table);
    Table* table = world.table(account.tableId);
    Seat* seat = table ? table->seatOf(account.uid) : nullptr;
    if (seat && atTable > 0) {
        seat->chips = atTable;
        return;
    }
    world.moveFromSeat(account, atTable);
    if (!seat)
        return;
    const Chips buyIn = seat->chips;
    if (account.money() < buyIn)
        world.changeMoney(account, buyIn - account.money(), World::Party::House, World::Tell::Nobody);
    if (!world.moveToSeat(account, buyIn))
        throw std::logic_error("a bot could not buy in again at its seat");
}

/// A world kept before the holdings held gifts and scratch tickets kept them in the gifts' and the tickets'
/// feature state; they come into the account's record.
Value withGoodsInHoldings(Value record) {
    if (!record.has(STATE))
        return record;
    Value state = record[STATE];
    if (!record.has("gifts") && state.has("gifts")) {
        record.set("gifts", state["gifts"]["gifts"]);
        state.remove("gifts");
    }
    if (!record.has("scratchTickets") && state["tickets"].has("count"))
        record.set("scratchTickets", state["tickets"]["count"]);
    record.set(STATE, std::move(state));
    return record;
}

/// Puts a kept account back over the one that the seed made, or beside them. A bot keeps the seat that the
/// seed gave it; anybody else stands, with the seat's chips in hand.
void restoreAccount(World& world, const Value& kept, const std::map<Good, Chips>& atTablesInLedger) {
    const Value record = withGoodsInHoldings(kept);
    const Uid uid = record["uid"].toInt();
    Account* made = world.account(uid);
    Account& account = made ? *made : world.restoreAccount({.uid = uid});
    const int seatedAt = account.tableId;
    const Chips drawn = account.money();
    Keeper::reading(record).read(record, account);
    account.state.read(record[STATE], nowOf(world));
    account.tableId = account.isBot ? seatedAt : 0;
    const bool isOverPurse = made && account.isBot && account.money() > mostInHandOfABot(world, account);
    standUpFromKeptTables(world, account, atTablesInLedger, record[AT_TABLE].toLong());
    // A bot kept by a world older than the purses of today holds what no player of its tier holds: the house
    // brings it back to what the seed draws for it today.
    if (isOverPurse && !world.settleMoney(account, drawn - account.money(), Party::House))
        throw std::logic_error("a bot's purse could not be brought to the house's");
}

QString ledgerKey(std::size_t place) {
    return QString("%1").arg(qulonglong(place), LEDGER_KEY_DIGITS, 10, QChar('0'));
}

QString written(const LedgerMove& move) {
    return Value::object({{"uid", move.uid},
                          {"good", int(move.good)},
                          {"kind", move.kind},
                          {"change", move.change},
                          {"party", int(move.party)},
                          {"peer", move.peer}})
        .toJson();
}

/// A move as the file holds it; one of an older ledger names no party, and was the house's.
LedgerMove moveOf(const Value& record) {
    return {record["uid"].toInt(),     Good(record["good"].toInt()),   record["kind"].toInt(),
            record["change"].toLong(), Party(record["party"].toInt()), record["peer"].toInt()};
}

LedgerMove moneyMoveOf(const Value& record) {
    return {record["uid"].toInt(), Good::Chips, 0, record["change"].toLong(), Party::House};
}

std::vector<LedgerMove> readMoves(const std::map<QString, QString>& records,
                                  LedgerMove (*read)(const Value&)) {
    std::vector<LedgerMove> moves;
    moves.reserve(records.size());
    for (const auto& [key, body] : records)
        moves.push_back(read(Value::parse(body)));
    return moves;
}

} // namespace

std::optional<std::uint32_t> WorldKeeper::seedIn(const WorldFile& file) {
    const auto meta = file.records(META);
    const auto found = meta.find(SEED);
    return found == meta.end() ? std::nullopt : std::optional(found->second.toUInt());
}

void WorldKeeper::restore() {
    const auto meta = _file.records(META);
    const auto value = [&](const char* key) { return meta.contains(key) ? meta.at(key) : QString(); };
    _world.calendar.setDaysAhead(value(DAYS_AHEAD).toInt() + _world.settings.daysOn);
    restoreLedger(value(TAKINGS).toLongLong());
    const auto atTables = chipsAtTablesInLedger(_world);
    for (const auto& [key, body] : _file.records(ACCOUNT)) {
        const Value record = Value::parse(body);
        const auto inLedger = atTables.find(record["uid"].toInt());
        restoreAccount(_world, record,
                       inLedger == atTables.end() ? std::map<Good, Chips>{} : inLedger->second);
    }
    for (const auto& [key, body] : _file.records(SHARED))
        _world.state.read(Value::object({{key, Value::parse(body)}}), nowOf(_world));
    if (Account* player = _world.account(value(PLAYER).toInt()))
        _world.player = player;
    // A day that began while the servers were down is renewed now.
    if (meta.contains(DAY))
        _world.calendar.setLastNoticedDay(value(DAY).toLongLong());
    _world.restored();
    warnOfUnreplayedGoods();
    _world.calendar.look();
    commit();
}

void WorldKeeper::warnOfUnreplayedGoods() const {
    // A file that somebody changed by hand, or that a fault of the servers wrote, is named where it is
    // opened; the servers go on with the goods that it holds.
    for (const QString& difference : _world.unreplayed())
        qWarning().noquote() << QString("%1 does not replay: %2").arg(_file.path(), difference);
}

void WorldKeeper::restoreLedger(Chips takings) {
    // A world kept before one ledger held every good kept two, which come first in the one, whose moves are
    // kept under the places that follow them.
    auto ledger = readMoves(_file.records(MONEY_MOVES), moneyMoveOf);
    std::ranges::move(readMoves(_file.records(GOODS_MOVES), moveOf), std::back_inserter(ledger));
    std::ranges::move(readMoves(_file.records(LEDGER), moveOf), std::back_inserter(ledger));
    // A world kept before the ledger was kept has none, and keeps what its making recorded.
    if (ledger.empty()) {
        _world.restoreLedger(_world.ledger(), takings);
        return;
    }
    _movesKept = ledger.size();
    _world.restoreLedger(std::move(ledger), takings);
}

void WorldKeeper::commit() {
    const Duration now = _world.scheduler.now();
    const bool withBots = !_botsWrittenAt || now - *_botsWrittenAt >= BOTS_KEPT_EVERY;
    if (withBots)
        _botsWrittenAt = now;
    std::vector<WorldFile::Record> changed;
    for (WorldFile::Record& record : records(withBots)) {
        QString& written = _written[{record.kind, record.key}];
        if (written != record.body) {
            written = record.body;
            changed.push_back(std::move(record));
        }
    }
    // At a checkpoint, the file's moves give way to their sums in the same transaction.
    std::vector<QString> emptied;
    if (_world.ledger().size() >= _movesSummed + _world.settings.ledgerCheckpointAfter) {
        _world.compactLedger();
        _movesSummed = _world.ledger().size();
        _movesKept = 0;
        emptied = {LEDGER, MONEY_MOVES, GOODS_MOVES};
    }
    std::ranges::move(newLedgerEntries(), std::back_inserter(changed));
    _file.write(changed, emptied);
    _movesKept = _world.ledger().size();
}

std::vector<WorldFile::Record> WorldKeeper::newLedgerEntries() const {
    std::vector<WorldFile::Record> entries;
    const auto& ledger = _world.ledger();
    for (std::size_t place = _movesKept; place < ledger.size(); ++place)
        entries.push_back({LEDGER, ledgerKey(place), written(ledger[place])});
    return entries;
}

std::vector<WorldFile::Record> WorldKeeper::records(bool withBots) const {
    std::vector<WorldFile::Record> all{
        {META, SEED, QString::number(_world.settings.seed)},
        {META, DAYS_AHEAD, QString::number(_world.calendar.daysAhead())},
        {META, PLAYER, QString::number(_world.player ? _world.player->uid : 0)},
        {META, TAKINGS, QString::number(_world.takings())},
        {META, DAY, QString::number(_world.calendar.lastNoticedDay())},
    };
    // A bot whose goods moved is written with the moves, so that its goods and its ledger agree.
    std::set<Uid> moved;
    for (std::size_t place = _movesKept; place < _world.ledger().size(); ++place)
        moved.insert(_world.ledger()[place].uid);
    for (auto& [uid, account] : _world.accounts()) {
        if (withBots || !account.isBot || moved.contains(uid))
            all.push_back({ACCOUNT, QString::number(uid), accountRecord(_world, account).toJson()});
    }
    const Value shared = _world.state.written(nowOf(_world));
    for (const auto& [name, record] : shared.members())
        all.push_back({SHARED, name, record.toJson()});
    return all;
}

} // namespace cardora::devserver
