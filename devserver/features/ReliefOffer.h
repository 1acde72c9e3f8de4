#pragma once

namespace cardora::devserver {

class World;
struct Account;

/// The extra in per cent that the offer after a relief gives on the store's chips and gold while it runs;
/// 0 when none runs. An offer runs from the first time that the client asks for it.
[[nodiscard]] int runningReliefOffer(World& world, Account& account);

} // namespace cardora::devserver
