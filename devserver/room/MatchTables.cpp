/*
 * Sends a login or a departure at a match port to the code for its kind, which it finds by asking
 * the TournamentBook about the port. Both functions keep no state of their own.
 */
#include "devserver/room/MatchTables.h"

#include "devserver/features/TournamentBook.h"
#include "devserver/room/KnockoutTables.h"
#include "devserver/room/Table.h"
#include "devserver/room/TournamentTables.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

Table* MatchTables::seat(World& world, int port, Account& account) {
    TournamentBook& book = world.state.get<TournamentBook>();
    if (const SngTier* tier = book.tierAt(port)) {
        return KnockoutTables::seat(world, port, *tier, account);
    }
    if (ScheduledRun* run = book.runAt(port)) {
        return TournamentTables::seat(world, port, *run, account);
    }
    return nullptr;
}

void MatchTables::leave(World& world, Table& table, Seat& seat) {
    if (!table.isMatch()) {
        return;
    }
    if (!table.isAwaitingStart) {
        // The last one left has won, and has been told so.
        if (table.onOut && table.playerCount() > 1) {
            // The leaver still holds the seat here and so counts among the players: with two
            // seated the callback runs, with one it does not.
            table.onOut(table, seat);
        }
    } else if (world.state.get<TournamentBook>().tierAt(table.rules.serverPort)) {
        KnockoutTables::withdraw(world, *seat.account);
    }
}

} // namespace cardora::devserver
