#pragma once

namespace cardora {

/// The discount that the store's badges across the game show: the largest of the player's item discounts,
/// the local payment discount and the running cash offer, in whole per cent.
[[nodiscard]] int storeDiscount();

/// Writes it to "STORE_DISCOUNT".
void updateStoreDiscount();

} // namespace cardora
