#pragma once

#include "app/CardoraAndroidEntryBase.h"

namespace cardora {

/// The entry of the Vietnamese edition: its ways to log in and to pay, and its install attribution.
class CardoraAndroidPlayStoreVNSelka : public CardoraAndroidEntryBase {
protected:
    void onRegisterServiceProvider() override;
};

} // namespace cardora
