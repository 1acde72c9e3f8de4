#include "features/gifts/detail/NormalGiftPopUpPage.h"

#include "domain/gifts/GiftVO.h"

namespace cardora {

// An achievement gift with a sender comes here too, and lasts for ever; one past its date has 0 days left.
void NormalGiftPopUpPage::showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) {
    if (!catalogued)
        return;
    if (gift.expire == 0)
        return showForever();
    showDaysLeft(gift);
}

} // namespace cardora
