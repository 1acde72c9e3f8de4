#include "devserver/world/WorldKeeper.h"

#include "devserver/room/Table.h"
#include "devserver/world/AccountRecord.h"
#include "devserver/world/World.h"

#include <algorithm>
#include <iterator>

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
/// The ledger's entries, each under its place in the ledger, written so that the keys sort in that order.
constexpr auto MONEY_MOVES = "moneyMoves";
constexpr auto GOODS_MOVES = "goodsMoves";
constexpr int LEDGER_KEY_DIGITS = 12;
/// Bots change with every hand and tell no player of themselves, so they are written now and then only.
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

/// Puts a kept account back over the one that the seed made, or beside them. A bot keeps the seat that the
/// seed gave it; anybody else stands, with the seat's chips in hand.
void restoreAccount(World& world, const Value& record) {
    const Uid uid = record["uid"].toInt();
    Account* made = world.account(uid);
    Account& account = made ? *made : world.restoreAccount({.uid = uid});
    const int seatedAt = account.tableId;
    Keeper::reading(record).read(record, account);
    account.state.read(record[STATE], nowOf(world));
    account.tableId = account.isBot ? seatedAt : 0;
    if (account.tableId == 0)
        world.moveFromSeat(account, record[AT_TABLE].toLong());
}

QString ledgerKey(std::size_t place) {
    return QString("%1").arg(qulonglong(place), LEDGER_KEY_DIGITS, 10, QChar('0'));
}

QString written(const World::MoneyMove& move) {
    return Value::object({{"uid", move.uid}, {"change", move.change}}).toJson();
}

QString written(const World::GoodsMove& move) {
    return Value::object(
               {{"uid", move.uid}, {"good", int(move.good)}, {"kind", move.kind}, {"change", move.change}})
        .toJson();
}

template <typename Move>
std::vector<Move> readMoves(const std::map<QString, QString>& records, Move (*read)(const Value&)) {
    std::vector<Move> moves;
    moves.reserve(records.size());
    for (const auto& [key, body] : records)
        moves.push_back(read(Value::parse(body)));
    return moves;
}

World::MoneyMove moneyMoveOf(const Value& record) {
    return {record["uid"].toInt(), record["change"].toLong()};
}

World::GoodsMove goodsMoveOf(const Value& record) {
    return {record["uid"].toInt(), World::Good(record["good"].toInt()), record["kind"].toInt(),
            record["change"].toLong()};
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
    _world.takings = value(TAKINGS).toLongLong();
    for (const auto& [key, body] : _file.records(ACCOUNT))
        restoreAccount(_world, Value::parse(body));
    for (const auto& [key, body] : _file.records(SHARED))
        _world.state.read(Value::object({{key, Value::parse(body)}}), nowOf(_world));
    if (Account* player = _world.account(value(PLAYER).toInt()))
        _world.player = player;
    // A day that began while the servers were down is renewed now.
    if (meta.contains(DAY))
        _world.calendar.setLastNoticedDay(value(DAY).toLongLong());
    restoreLedger();
    _world.restored();
    _world.calendar.look();
    commit();
}

void WorldKeeper::restoreLedger() {
    auto moneyMoves = readMoves(_file.records(MONEY_MOVES), moneyMoveOf);
    auto goodsMoves = readMoves(_file.records(GOODS_MOVES), goodsMoveOf);
    // A world kept before the ledger was kept has none, and keeps what its making recorded.
    if (moneyMoves.empty() && goodsMoves.empty())
        return;
    _moneyMovesKept = moneyMoves.size();
    _goodsMovesKept = goodsMoves.size();
    _world.restoreLedger(std::move(moneyMoves), std::move(goodsMoves));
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
    std::ranges::move(newLedgerEntries(), std::back_inserter(changed));
    _file.write(changed);
    _moneyMovesKept = _world.moneyMoves().size();
    _goodsMovesKept = _world.goodsMoves().size();
}

std::vector<WorldFile::Record> WorldKeeper::newLedgerEntries() const {
    std::vector<WorldFile::Record> entries;
    const auto& moneyMoves = _world.moneyMoves();
    for (std::size_t place = _moneyMovesKept; place < moneyMoves.size(); ++place)
        entries.push_back({MONEY_MOVES, ledgerKey(place), written(moneyMoves[place])});
    const auto& goodsMoves = _world.goodsMoves();
    for (std::size_t place = _goodsMovesKept; place < goodsMoves.size(); ++place)
        entries.push_back({GOODS_MOVES, ledgerKey(place), written(goodsMoves[place])});
    return entries;
}

std::vector<WorldFile::Record> WorldKeeper::records(bool withBots) const {
    std::vector<WorldFile::Record> all{
        {META, SEED, QString::number(_world.settings.seed)},
        {META, DAYS_AHEAD, QString::number(_world.calendar.daysAhead())},
        {META, PLAYER, QString::number(_world.player ? _world.player->uid : 0)},
        {META, TAKINGS, QString::number(_world.takings)},
        {META, DAY, QString::number(_world.calendar.lastNoticedDay())},
    };
    for (auto& [uid, account] : _world.accounts()) {
        if (withBots || !account.isBot)
            all.push_back({ACCOUNT, QString::number(uid), accountRecord(_world, account).toJson()});
    }
    const Value shared = _world.state.written(nowOf(_world));
    for (const auto& [name, record] : shared.members())
        all.push_back({SHARED, name, record.toJson()});
    return all;
}

} // namespace cardora::devserver
