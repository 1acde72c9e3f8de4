#include "devserver/room/KnockoutTables.h"

#include "devserver/base/Keeper.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "devserver/room/Table.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/World.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace cardora::devserver {

using namespace MatchOpening;

namespace {

constexpr Duration LAST_PLAYER_ARRIVES = std::chrono::seconds(3);
/// The match's information names the prizes of this many places.
constexpr int PLACES_TOLD = 3;

TableRules rulesOf(const SngTier& tier) {
    return {.seats = tier.seats, .roomType = TableRules::KNOCKOUT_TABLE, .level = tier.type};
}

/// Pays the place, currency, points and experience first so that the chips' push carries them all.
void knockoutOut(const SngTier& tier, Table& table, Seat& seat) {
    const int place = table.playerCount();
    const MatchPrize prize = tier.prizeOf(place);
    Account& account = *seat.account;
    World& world = table.world();
    if (place == 1) {
        ++account.state.get<Deeds>().knockoutWins;
    }
    KnockoutFee& fee = account.state.get<KnockoutFee>();
    fee.paid = 0;
    // Played out while the player was away: the game that comes back to the tier finds the match over, and
    // pays for no new one.
    if (!table.isWatchedBy(account.uid)) {
        fee.cutShortAt = fee.port;
    }
    world.changeGoods(account, World::Good::Gold, prize.mirrun, World::Party::House);
    world.changeGoods(account, World::Good::Points, prize.points, World::Party::House);
    world.addExperience(account, prize.experience);
    world.changeMoney(account, prize.chips, World::Party::House, World::Tell::Client);
    account.state.get<MatchRecord>().knockouts.finish(place, prize.chips, place <= tier.paidPlaces());
    table.send(account.uid, Packet(MatchMessage::KNOCKOUT_USER_OUT)
                                .i8(place)
                                .i64(prize.chips)
                                .i32(prize.mirrun)
                                .i32(prize.points)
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
        table.send(seat->account->uid, Packet(MatchMessage::KNOCKOUT_RANKING)
                                           .i8(int(seats.size()))
                                           .i8(ahead + 1)
                                           .i64(seat->chips)
                                           .i64(nextUp.value_or(seat->chips) - seat->chips));
    }
}

void startKnockout(const SngTier& tier, Table& table) {
    table.sendToAll(Packet(MatchMessage::KNOCKOUT_START));
    table.sendToAll(
        Packet(MatchMessage::KNOCKOUT_TABLE).i32(table.id()).i64(0).i32(0).i64(table.rules.smallBlind));
    Packet info(MatchMessage::KNOCKOUT_INFO);
    info.i64(tier.applyCharge).i64(tier.serviceCharge);
    for (int place = 1; place <= PLACES_TOLD; ++place) {
        const MatchPrize prize = tier.prizeOf(place);
        info.i64(prize.chips).i32(prize.mirrun).i32(prize.experience);
    }
    table.sendToAll(info);
    sendStandings(table);
}

/// A match whose fee goes back was not played, and no longer counts toward the day's task either; gives the
/// fee.
Chips takeBackEntry(Account& account, KnockoutFee& fee) {
    --account.state.get<Deeds>().knockouts;
    return std::exchange(fee.paid, 0);
}

} // namespace

void keep(Keeper& keeper, KnockoutFee& fee) {
    keeper("paid", fee.paid)("port", fee.port)("cutShortAt", fee.cutShortAt);
}

void KnockoutTables::withdraw(World& world, Account& account) {
    KnockoutFee& fee = account.state.get<KnockoutFee>();
    if (fee.paid == 0) {
        return;
    }
    world.changeMoney(account, takeBackEntry(account, fee), World::Party::House, World::Tell::Client);
}

void KnockoutTables::refundInterrupted(World& world) {
    for (auto& [uid, account] : world.accounts()) {
        if (KnockoutFee* fee = account.state.find<KnockoutFee>(); fee && fee->paid > 0) {
            world.changeMoney(account, takeBackEntry(account, *fee), World::Party::House,
                              World::Tell::Nobody);
            fee->cutShortAt = fee->port;
        }
    }
}

bool KnockoutTables::isBackAtAMatchCutShort(Account& account, int port) {
    KnockoutFee* fee = account.state.find<KnockoutFee>();
    return fee && fee->cutShortAt != 0 && std::exchange(fee->cutShortAt, 0) == port;
}

void KnockoutTables::forgetMatchCutShort(Account& account) {
    if (KnockoutFee* fee = account.state.find<KnockoutFee>()) {
        fee->cutShortAt = 0;
    }
}

int KnockoutTables::waiting(World& world, const SngTier& tier) {
    return tableOf(world, rulesOf(tier), tier.port)->playerCount();
}

Table* KnockoutTables::seat(World& world, int port, const SngTier& tier, Account& account) {
    const Chips fee = tier.applyCharge + tier.serviceCharge;
    // The fee comes from the chips in hand: those at a cash table are the seat's until it stands up.
    if (!world.chargeMoney(account, fee, World::Tell::Client)) {
        return nullptr;
    }
    Table* table = tableOf(world, rulesOf(tier), port);
    account.state.get<KnockoutFee>() = {.paid = fee, .port = port};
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
        if (!full || full->isUnderWay) {
            return;
        }
        while (full->hasFreeSeat()) {
            full->seatForMatch(addHousePlayer(world, *full, world.chance), freeSeat(*full), MATCH_CHIPS);
        }
        startKnockout(tier, *full);
        full->isUnderWay = true;
        begin(*full);
        raiseBlindsLater(world, tableId, MatchMessage::KNOCKOUT_BLIND_CHANGE);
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
                // A winner who is there leaves after the result; one who is not has nothing left to see.
                if (!at.isWatchedBy(winner.account->uid)) {
                    at.stand(winner);
                }
            }
        };
    });
    return table;
}

} // namespace cardora::devserver
