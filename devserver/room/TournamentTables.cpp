#include "devserver/room/TournamentTables.h"

#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "devserver/room/Table.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/World.h"
#include "platform/core/Value.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace cardora::devserver {

using namespace MatchOpening;

namespace {

/// How long the last table stays open after a tournament's end, for its result to be seen.
constexpr Duration CLOSE_AFTER_END = std::chrono::seconds(10);
/// How often the runs are held to their times.
constexpr Duration TICK = std::chrono::seconds(1);
/// How often an entrant who has not come to a run under way is asked again away from the tables, so that a
/// question turned down or missed does not keep the player from the seat for good.
constexpr Duration ASK_AGAIN_AFTER = std::chrono::minutes(1);
/// How long the house takes to play out a run whose tables no person watches.
constexpr Duration UNATTENDED_RUN = std::chrono::minutes(20);
constexpr int SEATS = 9;
/// A run plays at two tables at least, so that its players can be moved between them.
constexpr int TABLES_AT_OPENING = 2;
static_assert(TABLES_AT_OPENING * housePlayersAt(SEATS) == TournamentBook::HOUSE_PLAYERS);

/// The open tables of a run, in the order they were opened.
std::vector<Table*> tablesOf(World& world, const ScheduledRun& run) {
    std::vector<Table*> open;
    for (const auto& table : world.tables()) {
        if (table->rules.roomType == TableRules::TOURNAMENT_TABLE && table->rules.level == run.mid &&
            table->rules.serverPort == run.port() && !table->isClosed) {
            open.push_back(table.get());
        }
    }
    return open;
}

/// Everybody still playing the run, at whichever of its tables.
std::vector<Seat*> seatsOf(World& world, const ScheduledRun& run) {
    std::vector<Seat*> seats;
    for (Table* table : tablesOf(world, run)) {
        std::ranges::copy(table->seats(), std::back_inserter(seats));
    }
    return seats;
}

int playersOf(World& world, const ScheduledRun& run) {
    return int(seatsOf(world, run).size());
}

bool isAtRun(World& world, const ScheduledRun& run, const Account& account) {
    const Table* table = world.table(account.tableId);
    return table && table->rules.roomType == TableRules::TOURNAMENT_TABLE && table->rules.level == run.mid;
}

bool hasGoneOut(const ScheduledRun& run, Uid uid) {
    return std::ranges::find(run.leaders, uid) != run.leaders.end();
}

bool isAttended(World& world, const ScheduledRun& run) {
    return std::ranges::any_of(tablesOf(world, run), &Table::isWatched);
}

TableRules rulesOf(const ScheduledRun& run) {
    return {
        .seats = SEATS, .roomType = TableRules::TOURNAMENT_TABLE, .level = run.mid, .serverPort = run.port()};
}

/// The player's place among all the run's players by chips, and how many chips the next one up has more.
void sendStanding(World& world, const ScheduledRun& run, Table& table, const Seat& seat) {
    const std::vector<Seat*> everybody = seatsOf(world, run);
    int ahead = 0;
    std::optional<Chips> nextUp;
    for (const Seat* other : everybody) {
        if (other->chips > seat.chips) {
            ++ahead;
            nextUp = std::min(nextUp.value_or(other->chips), other->chips);
        }
    }
    table.send(seat.account->uid, Packet(MatchMessage::TOURNAMENT_RANKING)
                                      .i32(int(everybody.size()))
                                      .i32(ahead + 1)
                                      .i64(seat.chips)
                                      .i64(nextUp.value_or(seat.chips) - seat.chips));
}

/// Each player of a run that has started hears the standing again, as places change across its tables.
void sendStandings(World& world, const ScheduledRun& run) {
    if (!run.isStarted || run.isEnd) {
        return;
    }
    for (Table* table : tablesOf(world, run)) {
        for (const Seat* seat : table->seats()) {
            if (!seat->account->isBot) {
                sendStanding(world, run, *table, *seat);
            }
        }
    }
}

/// What a player who arrives at one of the run's tables, by a login or a move, is told after the snapshot:
/// the start, the time left to it (none once it has begun), and the standing.
void greet(World& world, const ScheduledRun& run, Table& table, const Seat& seat) {
    const Uid uid = seat.account->uid;
    const Duration untilStart = run.isStarted ? Duration::zero() : run.start - world.scheduler.now();
    table.send(uid, Packet(MatchMessage::TOURNAMENT_START_TIME).i64(world.calendar.unixTime(run.start)));
    table.send(uid, Packet(MatchMessage::TOURNAMENT_COUNT_DOWN)
                        .i64(std::max<qint64>(
                            0, qint64(std::chrono::ceil<std::chrono::seconds>(untilStart).count()))));
    if (run.isStarted) {
        sendStanding(world, run, table, seat);
    }
}

/// Pays the place its prize, and tells the player both.
void sendTournamentOut(Table& table, const ScheduledRun& run, Seat& seat, int place) {
    const Chips prize = run.prizeOf(place);
    if (prize > 0) {
        table.world().changeMoney(*seat.account, prize, World::Party::House, World::Tell::Client);
    }
    seat.account->state.get<MatchRecord>().tournaments.finish(place, prize, prize > 0);
    table.send(
        seat.account->uid,
        Packet(MatchMessage::TOURNAMENT_USER_OUT).i32(place).i64(prize).i32(0).i32(0).string("").i32(0));
}

/// The table takes nobody again; whoever still watches it is sent back to the hall.
void closeTable(Table& table) {
    table.isClosed = true;
    table.sendToAll(Packet(MatchMessage::TOURNAMENT_CLOSE));
}

/// The last player wins: the run ends, and its table closes once the result has been seen.
void endRun(World& world, ScheduledRun& run, Table& table) {
    Seat& winner = *table.seats().front();
    run.leaders.insert(run.leaders.begin(), winner.account->uid);
    run.isEnd = true;
    run.hasResult = true;
    run.endedAt = world.scheduler.now();
    if (!winner.account->isBot) {
        sendTournamentOut(table, run, winner, 1);
    }
    table.sendToAll(Packet(MatchMessage::TOURNAMENT_END));
    const int tableId = table.id();
    world.scheduler.after(CLOSE_AFTER_END, [&world, tableId] {
        if (Table* last = world.table(tableId)) {
            closeTable(*last);
        }
    });
}

/// Between hands of a run that has begun: a table that the run's other tables can absorb is broken up, its
/// players told of the move and shown their new table as the run stands; the run's last player ends it.
void balanceRun(World& world, ScheduledRun& run, Table& table) {
    if (!run.isStarted || run.isEnd || table.isClosed) {
        return;
    }
    std::vector<Table*> others = tablesOf(world, run);
    std::erase(others, &table);
    if (others.empty()) {
        if (table.playerCount() == 1) {
            endRun(world, run, table);
        }
        return;
    }
    int freeSeats = 0;
    for (const Table* other : others) {
        freeSeats += other->rules.seats - other->playerCount();
    }
    if (table.playerCount() > freeSeats) {
        return;
    }
    for (Seat* seat : table.seats()) {
        Table& other = **std::ranges::find_if(others, &Table::hasFreeSeat);
        const int seatId = freeSeat(other);
        table.send(seat->account->uid, Packet(MatchMessage::TOURNAMENT_SWITCH_TABLE));
        table.moveTo(*seat, other, seatId);
        if (Seat* moved = other.seat(seatId); moved && !moved->account->isBot) {
            greet(world, run, other, *moved);
        }
    }
    closeTable(table);
}

void watchTournamentTable(Table& table, int mid) {
    table.onOut = [mid](Table& at, Seat& seat) {
        ScheduledRun* run = at.world().state.get<TournamentBook>().run(mid);
        if (run && (run->isEnd || hasGoneOut(*run, seat.account->uid))) {
            return;
        }
        if (run) {
            run->leaders.insert(run->leaders.begin(), seat.account->uid);
        }
        if (run && !seat.account->isBot) {
            sendTournamentOut(at, *run, seat, playersOf(at.world(), *run));
        }
    };
    table.onTidied = [mid](Table& at) {
        World& world = at.world();
        if (ScheduledRun* run = world.state.get<TournamentBook>().run(mid)) {
            balanceRun(world, *run, at);
            sendStandings(world, *run);
        }
    };
}

/// The run's first tables, among the house's players; those that open at the start are drawn with the clock's
/// dice.
void openRunTables(World& world, ScheduledRun& run, bool isAtStart = false) {
    if (!tablesOf(world, run).empty()) {
        return;
    }
    for (int index = 0; index < TABLES_AT_OPENING; ++index) {
        Table& table = *openTable(world, rulesOf(run), isAtStart ? &clockDice(world) : nullptr);
        watchTournamentTable(table, run.mid);
        for (const Seat* seat : table.seats()) {
            run.field.insert(seat->account->uid);
        }
    }
}

/// A table of the run with a free seat, or a new one.
Table& tableWithRoom(World& world, ScheduledRun& run) {
    for (Table* table : tablesOf(world, run)) {
        if (table->hasFreeSeat()) {
            return *table;
        }
    }
    Table& opened = *openTable(world, rulesOf(run));
    watchTournamentTable(opened, run.mid);
    for (const Seat* seat : opened.seats()) {
        run.field.insert(seat->account->uid);
    }
    if (run.isStarted) {
        begin(opened);
    }
    return opened;
}

void ask(World& world, const ScheduledRun& run, Uid uid) {
    world.broadcast.tell(
        uid, Push::MATCH_PROMPT,
        Value::object(
            {{"time", world.calendar.unixTime(run.start)}, {"ip", QString(HOST)}, {"port", run.port()}}));
}

/// Where an entrant can take the question: 0 away from the tables, a cash table's id at one, where the game
/// asks after the hand under way or at once; nowhere at another match.
std::optional<int> placeToAsk(World& world, const Account& account) {
    if (account.tableId == 0) {
        return 0;
    }
    const Table* table = world.table(account.tableId);
    return table && !table->isMatch() ? std::optional(table->id()) : std::nullopt;
}

/// Whether the entrant should be asked at the place it can take the question: the first time there, again
/// when `again`, and once a while has passed since the last question in a run under way, so that a question
/// turned down at a cash table does not keep the player from the run either.
bool needsAsking(World& world, const ScheduledRun& run, Uid uid, int place, bool again) {
    const auto asked = run.askedAt.find(uid);
    if (asked == run.askedAt.end() || asked->second.first != place) {
        return true;
    }
    const bool isDue = run.isStarted && world.scheduler.now() - asked->second.second >= ASK_AGAIN_AFTER;
    return again || isDue;
}

/// Asks the entrants who are not at the run's tables to come, wherever they can take the question. Those
/// nowhere to ask hear it the next time they are.
void askEntrants(World& world, ScheduledRun& run, bool again) {
    for (const Uid uid : run.entrants) {
        const Account* account = world.account(uid);
        if (!account || isAtRun(world, run, *account) || hasGoneOut(run, uid)) {
            continue;
        }
        const std::optional<int> place = placeToAsk(world, *account);
        if (place && needsAsking(world, run, uid, *place, again)) {
            run.askedAt[uid] = {*place, world.scheduler.now()};
            ask(world, run, uid);
        }
    }
}

/// An entrant seated at the run once it has begun takes part in it, which counts once toward the day's task,
/// as the game counts the start that it sees at its seat.
void takePart(ScheduledRun& run, Account& account) {
    if (run.isStarted && !account.isBot && run.takingPart.insert(account.uid).second) {
        ++account.state.get<Deeds>().tournaments;
    }
}

/// At its time the run begins at all its tables at once, whoever has come: the start, each player's
/// standing, the rising blinds, and the question to those who have not come yet.
void startRun(World& world, ScheduledRun& run) {
    openRunTables(world, run, true);
    run.isStarted = true;
    run.startedAt = world.scheduler.now();
    for (Table* table : tablesOf(world, run)) {
        table->sendToAll(Packet(MatchMessage::TOURNAMENT_START));
        for (Seat* seat : table->seats()) {
            takePart(run, *seat->account);
        }
        begin(*table);
        raiseBlindsLater(world, table->id(), MatchMessage::TOURNAMENT_BLIND_CHANGE);
    }
    sendStandings(world, run);
    askEntrants(world, run, true);
}

/// The house plays out a run that no person watches: those still seated finish by their chips above those
/// who went out, and the entrants who never came finish last.
void playOut(World& world, ScheduledRun& run) {
    std::vector<Uid> places;
    for (const Seat* seat : TournamentTables::standings(world, run)) {
        places.push_back(seat->account->uid);
    }
    std::ranges::copy(run.leaders, std::back_inserter(places));
    for (const Uid uid : run.entrants) {
        if (std::ranges::find(places, uid) == places.end()) {
            places.push_back(uid);
            run.field.insert(uid);
        }
    }
    for (int index = 0; index < std::ssize(places); ++index) {
        if (Account* account = world.account(places[index]); account && !account->isBot) {
            const Chips prize = run.prizeOf(index + 1);
            if (prize > 0) {
                world.changeMoney(*account, prize, World::Party::House, World::Tell::Client);
            }
            account->state.get<MatchRecord>().tournaments.finish(index + 1, prize, prize > 0);
        }
    }
    run.leaders = places;
    run.isEnd = true;
    run.hasResult = true;
    run.endedAt = world.scheduler.now();
    for (Table* table : tablesOf(world, run)) {
        closeTable(*table);
    }
}

/// Opens the entry, starts the run, and asks its entrants to come, each at its time.
void keepRunTime(World& world, ScheduledRun& run) {
    const Duration now = world.scheduler.now();
    if (run.isEnd) {
        return;
    }
    if (!run.isEntryAnnounced && now >= run.start - TournamentBook::ENTRY_OPENS) {
        run.isEntryAnnounced = true;
        askEntrants(world, run, true);
    } else if (!run.isStarted && now >= run.start) {
        startRun(world, run);
    } else if (run.isEntryAnnounced) {
        askEntrants(world, run, false);
    }
    if (!run.isStarted) {
        return;
    }
    if (isAttended(world, run)) {
        run.unattendedSince.reset();
    } else if (!run.unattendedSince) {
        run.unattendedSince = now;
    } else if (now - *run.unattendedSince >= UNATTENDED_RUN) {
        playOut(world, run);
    }
}

} // namespace

void TournamentTables::keepTime(World& world) {
    world.scheduler.after(TICK, [&world] {
        for (ScheduledRun& run : world.state.get<TournamentBook>().runs) {
            keepRunTime(world, run);
        }
        keepTime(world);
    });
}

void TournamentTables::noteAsked(World& world, ScheduledRun& run, const Account& account) {
    if (const std::optional<int> place = placeToAsk(world, account)) {
        run.askedAt[account.uid] = {*place, world.scheduler.now()};
    }
}

std::vector<Seat*> TournamentTables::standings(World& world, const ScheduledRun& run) {
    std::vector<Seat*> seats = seatsOf(world, run);
    std::ranges::stable_sort(seats, std::greater{}, &Seat::chips);
    return seats;
}

Table* TournamentTables::seat(World& world, int port, ScheduledRun& run, Account& account) {
    if (!run.entrants.contains(account.uid) || run.isEnd || hasGoneOut(run, account.uid) ||
        port != run.port()) {
        return nullptr;
    }
    openRunTables(world, run);
    Table& table = tableWithRoom(world, run);
    table.seatForMatch(account, freeSeat(table), MATCH_CHIPS);
    run.field.insert(account.uid);
    takePart(run, account);

    // Told once the table has been shown; one who comes to a run under way hears that it has begun.
    const int tableId = table.id();
    world.scheduler.after(Duration::zero(), [&world, tableId, uid = account.uid, mid = run.mid] {
        Table* at = world.table(tableId);
        ScheduledRun* joined = world.state.get<TournamentBook>().run(mid);
        if (!at || !joined || !at->seatOf(uid)) {
            return;
        }
        if (joined->isStarted) {
            at->send(uid, Packet(MatchMessage::TOURNAMENT_START));
        }
        greet(world, *joined, *at, *at->seatOf(uid));
    });
    return &table;
}

} // namespace cardora::devserver
