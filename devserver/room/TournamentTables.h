#pragma once

#include <vector>

namespace cardora::devserver {

class Table;
class World;
struct Account;
struct ScheduledRun;
struct Seat;

/// The tables of a scheduled tournament: they open among the house's players when its first entrant comes
/// or at its start, and its entrants are asked to them, wherever they are, when its entry opens and at its
/// start. Every table deals its first hand
/// at the start; tables are broken up as players go out, each place is paid and told its standing, and the
/// last player ends the run. A run that nobody attends is played out by the house.
namespace TournamentTables {

/// Keeps the runs to their times, from now on, on the world's clock.
void keepTime(World& world);
/// Null when the player has not entered the run, has gone out of it, or it has ended.
[[nodiscard]] Table* seat(World& world, int port, ScheduledRun& run, Account& account);
/// The entrant has been told where the run's table is, as the answer to a sign-up once its entry is open.
void noteAsked(World& world, ScheduledRun& run, const Account& account);
/// Everybody still playing the run, most chips first.
[[nodiscard]] std::vector<Seat*> standings(World& world, const ScheduledRun& run);

} // namespace TournamentTables

} // namespace cardora::devserver
