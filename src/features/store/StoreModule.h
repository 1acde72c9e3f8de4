#pragma once

#include "features/store/catalogue/StoreCatalogue.h"
#include "features/store/purchase/MoneyMonitor.h"
#include "features/store/purchase/PurchaseRouting.h"
#include "framework/model/LoginState.h"
#include "framework/module/ModuleBase.h"
#include "framework/service/http/RetryingRequest.h"

namespace cardora {

class StorePopUp;
struct StoreRequest;

/// The store: opens its one pop-up from any screen, loads the goods and the player's purchases at each login
/// and each opening, keeps the discount that badges across the game show, follows the balances after an
/// app-store purchase, and starts every purchase.
class StoreModule : public ModuleBase {
public:
    StoreModule();

    void initialize() override;

private:
    void onLoggedIn();
    void open(const StoreRequest& request);
    void askForCashDiscount();
    void onCashDiscount(const QString& reply);
    void turnToLocalPay(const QString& page);

    /// Each login's store opens on the chips, with nothing that another player chose, typed or was offered.
    LoginState<Ref<StorePopUp>> _popUp;
    StoreCatalogue _catalogue;
    MoneyMonitor _monitor;
    PurchaseRouting _routing;
    RetryingRequest _cashDiscount;
};

} // namespace cardora
