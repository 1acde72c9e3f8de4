#pragma once

namespace cardora {

/// The discount that the store's badges across the game show: the largest of the player's item discounts,
/// the local payment discount and the running cash offer, in whole per cent.
[[nodiscard]] int storeDiscount();

/// The discount that the app-store choice of the chips page shows: the largest of the player's item discounts
/// and of the running cash offer's per product.
[[nodiscard]] int appStoreDiscount();

/// Writes it to "STORE_DISCOUNT".
void updateStoreDiscount();

} // namespace cardora
