#pragma once

#include "platform/core/Signal.h"
#include "platform/device/vendor/VendorExtension.h"

#include <QStringList>

#include <map>
#include <optional>

namespace cardora {

/// Stands in for the app store's in-app billing. It charges nobody: it sells whatever it is asked for, signs
/// each purchase with the key of its setting, keeps what was bought and not yet consumed in a file of its own
/// across restarts, and answers on a later frame.
/// Refusing, it fails to initialise; absent, the game finds no billing at all.
class BillingExtension : public VendorExtension {
public:
    /// What the store holds of one purchase.
    struct Purchase {
        /// The JSON text that the store signs: order id, product id, time, state, payload.
        QString data;
        /// "0" for purchased.
        QString state;
        QString signature;
        QString payload;
        QString productId;
        QString orderId;
    };

    Signal<> initSucceeded;
    Signal<QString> initFailed;
    Signal<> restoreSucceeded;
    Signal<QString> restoreFailed;
    /// With the product id.
    Signal<QString> purchaseSucceeded;
    Signal<QString> itemAlreadyOwned;
    Signal<QString> purchaseFailed;
    Signal<QString> consumeSucceeded;
    Signal<QString> consumeFailed;

    void init(const QString& publicKey);

    /// Refreshes the owned purchases and the details of those products.
    void restore(const QStringList& productIds);

    /// The localized price text of a product that the last restore asked about.
    [[nodiscard]] std::optional<QString> productPrice(const QString& productId) const;

    /// A purchase of that product that is owned and not yet consumed.
    [[nodiscard]] std::optional<Purchase> purchaseDetails(const QString& productId) const;

    /// The type is "inapp" for the game's goods.
    void purchase(const QString& productId, const QString& type, const QString& payload);
    void consume(const QString& productId);

    /// How the person at the phone and the store behave; for tests.
    struct Behaviour {
        /// The player declines the payment screen.
        bool declines = false;
        /// The store fails restores or consumptions.
        bool failsRestore = false;
        bool failsConsume = false;
        /// The payment screen stays open until the test closes it with `finishPurchase`.
        bool holdsPurchase = false;
        /// In place of the store's own prices, by product id.
        std::map<QString, QString> prices;
        /// Signs with this key in place of the one that the setting gives, as a forger would.
        std::optional<QByteArray> signingKey;
    };
    Behaviour behaviour;

    /// Ends a purchase that `holdsPurchase` kept open.
    void finishPurchase();

    /// The orders charged so far, and those consumed, in order; both survive restarts.
    [[nodiscard]] QStringList chargedOrders() const { return _charged; }
    [[nodiscard]] QStringList consumedOrders() const { return _consumed; }

    /// Forgets every purchase, owned or not, and the file; for tests that start on a fresh phone.
    void reset();

private:
    struct HeldPurchase {
        QString productId;
        QString payload;
    };

    void load();
    void save() const;
    void charge(const QString& productId, const QString& payload);
    [[nodiscard]] std::optional<QString> priceOf(const QString& productId) const;

    bool _isLoaded = false;
    std::map<QString, Purchase> _owned;
    std::map<QString, QString> _prices;
    std::optional<HeldPurchase> _held;
    QStringList _charged;
    QStringList _consumed;
};

} // namespace cardora
