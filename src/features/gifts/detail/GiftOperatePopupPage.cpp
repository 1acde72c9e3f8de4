#include "features/gifts/detail/GiftOperatePopupPage.h"

#include "domain/gifts/GiftVO.h"

namespace cardora {

GiftOperatePopupPage::GiftOperatePopupPage()
    : GiftDetailPopUp(
          {.titleForPurchase = true, .slimButtons = false, .namesFromShelves = true, .sells = false}) {}

// The shop's own pop-up tells the lifetime of any owned gift, in the catalogue or not.
void GiftOperatePopupPage::showOwnedLifetime(const GiftVO& gift, const GiftVO* /*catalogued*/) {
    if (gift.expire == 0)
        return showForever();
    showDaysLeft(gift);
}

} // namespace cardora
