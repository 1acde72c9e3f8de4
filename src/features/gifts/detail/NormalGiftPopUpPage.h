#pragma once

#include "features/gifts/detail/GiftDetailPopUp.h"

namespace cardora {

/// An ordinary gift that the player owns: how long it stays, and a button that puts it on.
class NormalGiftPopUpPage : public GiftDetailPopUp {
public:
    NormalGiftPopUpPage() : GiftDetailPopUp({}) {}

protected:
    void showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) override;
};

} // namespace cardora
