#pragma once

#include "features/gifts/detail/GiftDetailPopUp.h"

namespace cardora {

/// A gift won by an achievement: it lasts for ever, and a button puts it on.
class GloryGiftPopUpPage : public GiftDetailPopUp {
public:
    GloryGiftPopUpPage() : GiftDetailPopUp({}) {}

protected:
    void showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) override;
};

} // namespace cardora
