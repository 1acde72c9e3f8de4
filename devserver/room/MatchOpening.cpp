/*
 * Opens match tables with house players already seated, finds the one still forming for a port,
 * and starts it. A table is held by isAwaitingStart until begin releases it; raiseBlindsLater then
 * doubles its blinds on the world's scheduler.
 */
#include "devserver/room/MatchOpening.h"

#include "devserver/room/Table.h"
#include "devserver/world/Population.h"
#include "devserver/world/World.h"

#include <optional>

namespace cardora::devserver {

namespace {

constexpr Chips FIRST_SMALL_BLIND = 20;
constexpr Duration BLIND_RISE_EVERY = std::chrono::minutes(5);
// Doubling from 20, the small blind ends at 1280 after half an hour.
constexpr int BLIND_RISES = 6;

/// The dice of the house's players at a match's tables that open at their time rather than for a player,
/// apart from the world's, so that the clock alone changes nothing else that the world draws.
struct MatchDice {
    static constexpr std::string_view NOT_KEPT_BECAUSE =
        "the house's players at a match are drawn anew with its tables";
    static constexpr std::uint32_t SALT = 0x4d415443;
    std::optional<Chance> chance{};
};

// Each rise schedules the next with one fewer left. The table is looked up again by id, as it may
// be gone after the wait, and the chain stops once fewer than two players remain.
void raiseBlindsFrom(World& world, int tableId, int command, int risesLeft) {
    if (risesLeft == 0) {
        return;
    }
    world.scheduler.after(BLIND_RISE_EVERY, [&world, tableId, command, risesLeft] {
        Table* table = world.table(tableId);
        if (!table || table->playerCount() < 2) {
            return;
        }
        table->rules.smallBlind *= 2;
        table->sendToAll(Packet(command).i64(table->rules.smallBlind));
        raiseBlindsFrom(world, tableId, command, risesLeft - 1);
    });
}

} // namespace

Table* MatchOpening::openTable(World& world, TableRules rules, Chance* dice) {
    rules.smallBlind = FIRST_SMALL_BLIND;
    rules.waitsForPerson = true;
    Table& table = world.addTable(rules);
    // Set before anyone is seated: while it holds, the croupier finds no ready seats and deals
    // nothing.
    table.isAwaitingStart = true;
    const std::vector<int> seats = table.rules.seatIds();
    for (int index = 0; index < housePlayersAt(rules.seats); ++index) {
        table.seatForMatch(addHousePlayer(world, table, dice ? *dice : world.chance), seats[index],
                           MATCH_CHIPS);
    }
    return &table;
}

Chance& MatchOpening::clockDice(World& world) {
    std::optional<Chance>& dice = world.state.get<MatchDice>().chance;
    if (!dice) {
        // Made on first use and then kept in the world's state, so later draws continue the same
        // sequence.
        dice.emplace(world.settings.seed ^ MatchDice::SALT);
    }
    return *dice;
}

Account& MatchOpening::addHousePlayer(World& world, Table& table, Chance& dice) {
    if (&dice == &world.chance) {
        return addResidentAt(world, table, 0);
    }
    // Residents draw from the world's chance, so the given dice take its place for the call.
    // Swapping back keeps their progress and leaves the world's untouched.
    std::swap(world.chance, dice);
    Account& player = addResidentAt(world, table, 0);
    std::swap(world.chance, dice);
    return player;
}

void MatchOpening::begin(Table& table) {
    // Must be lowered before the wake, which would otherwise find nobody ready.
    table.isAwaitingStart = false;
    table.croupier().wake();
}

Table* MatchOpening::tableOf(World& world, const TableRules& rules, int port) {
    for (const auto& table : world.tables()) {
        if (table->rules.roomType == rules.roomType && table->rules.level == rules.level &&
            table->rules.serverPort == port && !table->isClosed && !table->isUnderWay &&
            table->hasFreeSeat() && !table->croupier().hand()) {
            return table.get();
        }
    }
    TableRules opened = rules;
    // Noted on the table so that the next search for this port finds it.
    opened.serverPort = port;
    return openTable(world, opened);
}

int MatchOpening::freeSeat(Table& table) {
    for (const int seat : table.rules.seatIds()) {
        if (!table.seat(seat)) {
            return seat;
        }
    }
    return -1;
}

void MatchOpening::raiseBlindsLater(World& world, int tableId, int command) {
    raiseBlindsFrom(world, tableId, command, BLIND_RISES);
}

} // namespace cardora::devserver
