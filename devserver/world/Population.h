#pragma once

#include "devserver/world/Account.h"

namespace cardora::devserver {

class Table;
class World;

/// Fills an empty world: tables at every stake with bots at them, the e-mail account and the first guest's.
void populate(World& world);

/// A bot with a name, a face and a past.
Account& addResident(World& world, Chips money);

/// A bot about to sit at the table, in a face that nobody there wears yet where one is left.
Account& addResidentAt(World& world, Table& table, Chips money);

/// A new person's account, with the house's chips for a newcomer and some friends among the bots: what else
/// it comes to hold, the servers grant it as it plays.
Account& addNewcomer(World& world);

void befriend(Account& one, Account& other);

/// The most chips that a bot holds in hand when it is made: its tier's largest purse, and at a cash table the
/// deepest stack that it may sit down with, which it takes out of them.
[[nodiscard]] Chips mostInHandOfABot(const World& world, const Account& bot);

} // namespace cardora::devserver
