#include "devserver/world/WorldKeeper.h"

#include "devserver/room/Table.h"
#include "devserver/world/AccountRecord.h"
#include "devserver/world/World.h"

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
    _world.restored();
    _world.calendar.look();
    commit();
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
    _file.write(changed);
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
