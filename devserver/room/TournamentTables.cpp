#include "devserver/room/TournamentTables.h"

#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "devserver/room/Table.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/World.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace cardora::devserver {

using namespace MatchOpening;

namespace {

/// How long the last table stays open after a tournament's end, for its result to be seen.
constexpr Duration CLOSE_AFTER_END = std::chrono::seconds(10);

namespace Command {
constexpr int TOURNAMENT_BLIND_CHANGE = 0x7001;
constexpr int TOURNAMENT_END = 0x7003;
constexpr int TOURNAMENT_USER_OUT = 0x7005;
constexpr int TOURNAMENT_RANKING = 0x7007;
constexpr int TOURNAMENT_COUNT_DOWN = 0x7009;
constexpr int TOURNAMENT_SWITCH_TABLE = 0x700A;
constexpr int TOURNAMENT_START = 0x700C;
constexpr int TOURNAMENT_CLOSE = 0x700D;
constexpr int TOURNAMENT_START_TIME = 0x700E;
} // namespace Command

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
    table.send(seat.account->uid, Packet(Command::TOURNAMENT_RANKING)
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
    table.send(uid, Packet(Command::TOURNAMENT_START_TIME).i64(world.calendar.unixTime(run.start)));
    table.send(uid, Packet(Command::TOURNAMENT_COUNT_DOWN)
                        .i64(std::max<qint64>(
                            0, qint64(std::chrono::ceil<std::chrono::seconds>(untilStart).count()))));
    if (run.isStarted) {
        sendStanding(world, run, table, seat);
    }
}

/// Pays the place its prize, and tells the player both.
void sendTournamentOut(Table& table, Seat& seat, int place) {
    const Chips prize = tournamentPrize(place);
    if (prize > 0) {
        table.world().changeMoney(*seat.account, prize);
    }
    table.send(seat.account->uid,
               Packet(Command::TOURNAMENT_USER_OUT).i32(place).i64(prize).i32(0).i32(0).string("").i32(0));
}

/// The table takes nobody again; whoever still watches it is sent back to the hall.
void closeTable(Table& table) {
    table.isClosed = true;
    table.sendToAll(Packet(Command::TOURNAMENT_CLOSE));
}

/// The last player wins: the run ends, and its table closes once the result has been seen.
void endRun(World& world, ScheduledRun& run, Table& table) {
    Seat& winner = *table.seats().front();
    run.leaders.insert(run.leaders.begin(), winner.account->uid);
    run.isEnd = true;
    run.hasResult = true;
    if (!winner.account->isBot) {
        sendTournamentOut(table, winner, 1);
    }
    table.sendToAll(Packet(Command::TOURNAMENT_END));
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
        table.send(seat->account->uid, Packet(Command::TOURNAMENT_SWITCH_TABLE));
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
        if (run) {
            run->leaders.insert(run->leaders.begin(), seat.account->uid);
        }
        if (!seat.account->isBot) {
            sendTournamentOut(at, seat, run ? playersOf(at.world(), *run) : at.playerCount());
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

/// At its time the run begins at all its tables at once: the start, each player's standing, and the rising
/// blinds. A start that has been put off is waited for again.
void startRun(World& world, int mid) {
    ScheduledRun* run = world.state.get<TournamentBook>().run(mid);
    if (!run || run->isStarted || run->isEnd) {
        return;
    }
    if (const Duration left = run->start - world.scheduler.now(); left > Duration::zero()) {
        world.scheduler.after(left, [&world, mid] { startRun(world, mid); });
        return;
    }
    run->isStarted = true;
    for (Table* table : tablesOf(world, *run)) {
        table->sendToAll(Packet(Command::TOURNAMENT_START));
        raiseBlindsLater(world, table->id(), Command::TOURNAMENT_BLIND_CHANGE);
    }
    sendStandings(world, *run);
}

} // namespace

Table* TournamentTables::seat(World& world, int port, ScheduledRun& run, Account& account) {
    if (!run.entrants.contains(account.uid) || run.isEnd) {
        return nullptr;
    }
    const TableRules rules{.seats = 9, .roomType = TableRules::TOURNAMENT_TABLE, .level = run.mid};
    Table* table = tableOf(world, rules, port);
    const int seatId = freeSeat(*table);
    table->seatForMatch(account, seatId, MATCH_CHIPS);
    ++account.state.get<Deeds>().tournaments;
    watchTournamentTable(*table, run.mid);
    // A run plays at two tables at least, so that its players can be moved between them.
    if (tablesOf(world, run).size() == 1) {
        TableRules neighbour = rules;
        neighbour.serverPort = port;
        watchTournamentTable(*openTable(world, neighbour), run.mid);
    }

    // Told once the table has been shown.
    const int tableId = table->id();
    world.scheduler.after(Duration::zero(), [&world, tableId, uid = account.uid, mid = run.mid] {
        Table* at = world.table(tableId);
        ScheduledRun* joined = world.state.get<TournamentBook>().run(mid);
        if (at && joined && at->seatOf(uid)) {
            greet(world, *joined, *at, *at->seatOf(uid));
        }
    });
    if (!run.isStartAwaited) {
        run.isStartAwaited = true;
        world.scheduler.after(Duration::zero(), [&world, mid = run.mid] { startRun(world, mid); });
    }
    return table;
}

} // namespace cardora::devserver
