#pragma once

namespace cardora::devserver {

class Table;
class World;
struct Account;
struct ScheduledRun;

/// The tables of a scheduled tournament: its entrants sit at two tables or more, all of which start at its
/// time; tables are broken up as players go out, each place is paid and told its standing, and the last
/// player ends the run.
namespace TournamentTables {

/// Null when the player has not entered the run, or it has ended.
[[nodiscard]] Table* seat(World& world, int port, ScheduledRun& run, Account& account);

} // namespace TournamentTables

} // namespace cardora::devserver
