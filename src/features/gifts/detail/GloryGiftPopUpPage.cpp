/*
 * Shows the everlasting lifetime only when the caller supplies a catalogue entry.
 */
#include "features/gifts/detail/GloryGiftPopUpPage.h"

namespace cardora {

void GloryGiftPopUpPage::showOwnedLifetime(const GiftVO& /*gift*/, const GiftVO* catalogued) {
    if (catalogued)
        showForever();
}

} // namespace cardora
