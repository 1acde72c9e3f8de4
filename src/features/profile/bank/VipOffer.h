#pragma once

namespace cardora {

/// Whether the player may guard the bank with a password: a VIP, or a player of level 7 and above.
[[nodiscard]] bool maySetBankPassword();

/// Asks the player to become a VIP, and opens the store's VIP page on a yes.
void offerVip();

} // namespace cardora
