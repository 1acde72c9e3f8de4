#pragma once

namespace cardora {

/// Asks for the player's purchases again; "STORE_BUY_HISTORY" is empty meanwhile and then holds them, or a
/// text that says why they could not be loaded.
void loadPurchaseHistory();

} // namespace cardora
