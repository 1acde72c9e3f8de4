#pragma once

namespace cardora::devserver {

class Table;
class World;
struct Account;
struct Seat;

/// The tables behind the room servers of the sit-and-go tiers and the tournaments. A login that names no
/// table there is seated at one among bots; a sit-and-go starts when it is full, a tournament at its time.
namespace MatchTables {

/// Null when the port is no match's, or the match takes nobody now.
[[nodiscard]] Table* seat(World& world, int port, Account& account);
/// A player who leaves a match's seat by choice goes out of a match under way, in the place that the seat
/// held, as the client warns; before a sit-and-go has begun the fee comes back, and before a tournament has
/// begun the entry holds, so that the player can still come. At any other table nothing happens.
void leave(World& world, Table& table, Seat& seat);

} // namespace MatchTables

} // namespace cardora::devserver
