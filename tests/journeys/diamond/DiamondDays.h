#pragma once

namespace cardora::devserver {
class World;
struct Account;
} // namespace cardora::devserver

namespace cardora {

/// A day of diamonds that the servers have closed: house players earned some at the first listed blind, the
/// player ended yesterday at that place among them (0 for none) and has exchanged what it earned, and a few
/// other house players have earned some today.
void rankYesterday(devserver::World& world, devserver::Account& player, int place);

} // namespace cardora
