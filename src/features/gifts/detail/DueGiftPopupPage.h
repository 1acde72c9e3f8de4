#pragma once

#include "features/gifts/detail/GiftDetailPopUp.h"

namespace cardora {

/// A gift past its date: what selling it back brings, and the button that sells it.
class DueGiftPopupPage : public GiftDetailPopUp {
public:
    DueGiftPopupPage() : GiftDetailPopUp({}) {}

protected:
    void showOwnedLifetime(const GiftVO& gift, const GiftVO* catalogued) override;
};

} // namespace cardora
