#pragma once

#include "features/store/purchase/PurchaseServiceBase.h"
#include "framework/model/LoginState.h"

#include <QStringList>

#include <map>
#include <optional>
#include <set>

namespace cardora {

class BillingExtension;

/// Sells through the app store's in-app billing: prices the products in the store's own words, asks the
/// server for a payment-centre order where the player's record wants one, buys, and hands every purchase to
/// the pay CGI. A purchase is consumed only once the pay CGI has answered it, so none that was paid is lost.
class PlayStoreAndroidPurchaseService : public PurchaseServiceBase {
public:
    void initialize() override;
    void postProductConfigLoaded(const Products& chips, const Products& mirruns, const Products& props,
                                 const Products& cards, const Callback<>& completion) override;
    void makePurchase(const Ref<ProductVO>& product, const PurchaseCompletion& completion) override;

private:
    void onInitSucceeded();
    void onRestoreSucceeded();
    void onRestoreFailed();
    void onPurchased();
    void onPurchaseFailed(const QString& productId);
    void onConsumed();
    void onConsumeFailed();

    void restore();
    void publish();
    void createPayCenterOrder(const Ref<ProductVO>& product);
    void onPayCenterOrder(const Ref<ProductVO>& product, const QString& reply);
    void onPayCenterOrderFailed();
    void purchase(const ProductVO& product, const std::optional<QString>& payCenterOrder = {});
    void deliver();
    void showDelivering();
    void onDelivered(const QString& productId, const QString& reply);
    void onConsumeAnswer();

    BillingExtension* _billing = nullptr;
    bool _isSupported = false;
    QStringList _productIds;
    std::map<QString, Ref<ProductVO>> _products;

    /// What the login's purchases hold. Its end drops their requests without an answer, and with this the
    /// service is free for the next login.
    struct Purchases {
        bool isBusy = false;
        /// A purchase that the player has just paid for waits for its delivery.
        bool isAwaitedByThePlayer = false;
        int deliveries = 0;
        int consumptions = 0;
        bool isDelivering = false;
        bool consumeFailed = false;
        /// The purchases whose delivery awaits the pay CGI's answer.
        std::set<QString> awaitingDelivery;
        std::optional<Callback<>> pendingCompletion;
    };
    LoginState<Purchases> _login;
};

} // namespace cardora
