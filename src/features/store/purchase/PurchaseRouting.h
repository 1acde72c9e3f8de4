#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Timeout.h"

#include <QString>

#include <functional>

namespace cardora {

class DeviceUtilitiesExtension;
class ProviderPopUp;
class StorePopUpAccountInputPage;
struct ProductVO;

/// Starts the payment of a product by the way that its channel, its kind and the locale choose: a web
/// payment page, an operator SMS, the payment gateway, the Thai partner's page, or the app store. The server
/// credits the player; only the app store's purchases are followed here afterwards.
class PurchaseRouting : public Owner {
public:
    /// `shownPage` names the tab page that the store shows, or nothing.
    explicit PurchaseRouting(std::function<QString()> shownPage);

    void makePurchase(const Ref<ProductVO>& product);

    /// A login starts with no SMS under way.
    void startLogin();

private:
    [[nodiscard]] int kindCode(const ProductVO& product) const;

    void payOnWebPage(const Ref<ProductVO>& product, bool isFree);
    void onWebOrderFailed();
    void openPaymentPage(const QString& url);
    void onPaymentPageClosed();
    void payBySms(const Ref<ProductVO>& product);
    void confirmSms(const Ref<ProductVO>& product);
    void orderSms(const Ref<ProductVO>& product);
    void onSmsOrder(const QString& reply);
    void sendSms(const QString& number, const QString& message);
    void onSmsStatus(const QString& code, const QString& level);
    void endSmsWait();
    void payByGateway(const Ref<ProductVO>& product);
    void onGatewayOrder(const Ref<ProductVO>& product, const QString& reply);
    void payOnPartnerPage(const ProductVO& product);
    void payInAppStore(const Ref<ProductVO>& product);

    std::function<QString()> _shownPage;
    DeviceUtilitiesExtension* _deviceUtilities = nullptr;
    /// Until the phone tells the message's fate, or the release's time passes; a login that ends first takes
    /// the wait with it, as it does the release.
    LoginState<bool> _isSmsBusy;
    Timeout _smsRelease;
    /// Tells the answer of the latest SMS order from those of earlier ones.
    int _smsOrder = 0;
    /// The product whose network the pop-up asks for.
    Ref<ProductVO> _smsProduct;
    Ref<ProviderPopUp> _providers;
    /// One player's number is not offered to the next.
    LoginState<Ref<StorePopUpAccountInputPage>> _phonePage;
    /// A payment page is open, after whose closing the balances are asked for.
    bool _isPaymentPageOpen = false;
};

} // namespace cardora
