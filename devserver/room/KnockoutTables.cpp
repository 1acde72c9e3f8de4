#include "devserver/room/KnockoutTables.h"

#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "devserver/room/Table.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/Population.h"
#include "devserver/world/World.h"

#include <algorithm>
#include <optional>

namespace cardora::devserver {

using namespace MatchOpening;

namespace {

constexpr Duration LAST_PLAYER_ARRIVES = std::chrono::seconds(3);

namespace Command {
constexpr int KNOCKOUT_START = 0x7101;
constexpr int KNOCKOUT_TABLE = 0x7103;
constexpr int KNOCKOUT_RANKING = 0x7104;
constexpr int KNOCKOUT_USER_OUT = 0x7105;
constexpr int KNOCKOUT_BLIND_CHANGE = 0x7106;
constexpr int KNOCKOUT_INFO = 0x7109;
} // namespace Command

/// Sit-and-go prizes by place: chips, currency, experience.
struct Prize {
    Chips chips;
    int mirrun;
    int experience;
};

Prize prizeOf(const SngTier& tier, int place) {
    const Chips pool = (tier.applyCharge) * tier.seats;
    switch (place) {
    case 1: return {pool / 2, 2, 120};
    case 2: return {pool * 3 / 10, 1, 80};
    case 3: return {pool / 5, 0, 50};
    default: return {0, 0, 10};
    }
}

void knockoutOut(const SngTier& tier, Table& table, Seat& seat) {
    const int place = table.playerCount();
    const Prize prize = prizeOf(tier, place);
    Account& account = *seat.account;
    if (place == 1) {
        ++account.state.get<Deeds>().knockoutWins;
    }
    table.world().changeMoney(account, prize.chips);
    table.world().changeGoods(account, World::Good::Gold, prize.mirrun);
    table.send(account.uid, Packet(Command::KNOCKOUT_USER_OUT)
                                .i8(place)
                                .i64(prize.chips)
                                .i32(prize.mirrun)
                                .i32(0)
                                .i64(prize.experience));
}

/// Tells each player at the table the place that the chips give, and how many more the next one up has.
void sendStandings(Table& table) {
    const std::vector<Seat*> seats = table.seats();
    for (const Seat* seat : seats) {
        if (seat->account->isBot) {
            continue;
        }
        int ahead = 0;
        std::optional<Chips> nextUp;
        for (const Seat* other : seats) {
            if (other->chips > seat->chips) {
                ++ahead;
                nextUp = std::min(nextUp.value_or(other->chips), other->chips);
            }
        }
        table.send(seat->account->uid, Packet(Command::KNOCKOUT_RANKING)
                                           .i8(int(seats.size()))
                                           .i8(ahead + 1)
                                           .i64(seat->chips)
                                           .i64(nextUp.value_or(seat->chips) - seat->chips));
    }
}

void startKnockout(const SngTier& tier, Table& table) {
    table.sendToAll(Packet(Command::KNOCKOUT_START));
    table.sendToAll(
        Packet(Command::KNOCKOUT_TABLE).i32(table.id()).i64(0).i32(0).i64(table.rules.smallBlind));
    Packet info(Command::KNOCKOUT_INFO);
    info.i64(tier.applyCharge).i64(tier.serviceCharge);
    for (int place = 1; place <= 3; ++place) {
        const Prize prize = prizeOf(tier, place);
        info.i64(prize.chips).i32(prize.mirrun).i32(prize.experience);
    }
    table.sendToAll(info);
    sendStandings(table);
}

} // namespace

Table* KnockoutTables::seat(World& world, int port, const SngTier& tier, Account& account) {
    const Chips fee = tier.applyCharge + tier.serviceCharge;
    if (world.balance(account) < fee) {
        return nullptr;
    }
    Table* table = tableOf(
        world, {.seats = tier.seats, .roomType = TableRules::KNOCKOUT_TABLE, .level = tier.type}, port);
    world.changeMoney(account, -fee);
    table->seatForMatch(account, freeSeat(*table), MATCH_CHIPS);
    ++account.state.get<Deeds>().knockouts;
    table->onOut = [tier](Table& at, Seat& seat) {
        if (!seat.account->isBot) {
            knockoutOut(tier, at, seat);
        }
    };
    // The last player comes a moment later, and the match begins.
    const int tableId = table->id();
    world.scheduler.after(LAST_PLAYER_ARRIVES, [&world, tableId, tier] {
        Table* full = world.table(tableId);
        if (!full) {
            return;
        }
        while (full->hasFreeSeat()) {
            full->seatForMatch(addResidentAt(world, *full, 0), freeSeat(*full), MATCH_CHIPS);
        }
        startKnockout(tier, *full);
        full->isUnderWay = true;
        raiseBlindsLater(world, tableId, Command::KNOCKOUT_BLIND_CHANGE);
        // The last player left wins, once.
        full->onTidied = [tier, isWon = false](Table& at) mutable {
            if (isWon) {
                return;
            }
            if (at.playerCount() != 1) {
                sendStandings(at);
                return;
            }
            isWon = true;
            if (Seat& winner = *at.seats().front(); !winner.account->isBot) {
                knockoutOut(tier, at, winner);
            }
        };
    });
    return table;
}

} // namespace cardora::devserver
