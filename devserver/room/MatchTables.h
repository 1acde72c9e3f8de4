#pragma once

namespace cardora::devserver {

class Table;
class World;
struct Account;

/// The tables behind the room servers of the sit-and-go tiers and the tournaments. A login that names no
/// table there is seated at one among bots; a sit-and-go starts when it is full, a tournament at its time.
namespace MatchTables {

/// Null when the port is no match's, or the match takes nobody now.
[[nodiscard]] Table* seat(World& world, int port, Account& account);

} // namespace MatchTables

} // namespace cardora::devserver
