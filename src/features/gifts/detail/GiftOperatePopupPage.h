#pragma once

#include "features/gifts/detail/GiftDetailPopUp.h"

namespace cardora {

/// A gift of the shop: buy it for oneself, present it to the player the shop was opened for, or buy one for
/// everybody at the table.
class GiftOperatePopupPage : public GiftDetailPopUp {
public:
    GiftOperatePopupPage();

protected:
    void showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) override;
};

} // namespace cardora
