/*
 * Sells products, signs and stores the purchases and tells the outcomes through signals. `init`
 * reads the file into memory, so it has to come before purchases and consumptions: their saves
 * write the whole file anew from `_owned`, `_charged` and `_consumed`. `restore` fills the prices,
 * which live in memory only. `purchase` holds one request until `finishPurchase` settles it
 * through `charge`; `consume` takes the product out of `_owned`, after which it can be bought
 * again.
 */
#include "platform/device/vendor/BillingExtension.h"

#include "platform/core/Random.h"
#include "platform/core/StandInStore.h"
#include "platform/core/Value.h"
#include "platform/storage/Disk.h"

#include <QLocale>
#include <QStandardPaths>

namespace cardora {

namespace {

constexpr char PURCHASED[] = "0";
constexpr char ORDER_PREFIX[] = "GPA.";
/// An order number is four groups of digits, drawn at random, so that no two phones give the same one.
constexpr std::array ORDER_GROUPS{4, 4, 4, 5};

/// A price as the store shows it, in the phone's locale.
QString shownPrice(qint64 dong) {
    // The grouping is that of US English whatever the system's locale: 50000 gives "50,000 VND".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(dong) + " VND";
}

QString purchasesFile() {
    // The generic location does not depend on the application's name, as the application's own
    // data folder would.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/cardora-billing/owned.json";
}

// The groups of 4, 4, 4 and 5 digits give the form "GPA.1234-5678-9012-34567".
QString newOrderId() {
    QStringList groups;
    for (const int digits : ORDER_GROUPS) {
        QString group;
        while (group.size() < digits)
            group += QChar('0' + Random::shared().below(10));
        groups += group;
    }
    return ORDER_PREFIX + groups.join('-');
}

// The setting is an environment variable that holds the key as base64; it is read again at each
// charge.
QByteArray signingKey() {
    return QByteArray::fromBase64(qgetenv(STORE_KEY_SETTING));
}

// The state is left out, because whatever is in `_owned` is purchased; `purchaseFrom` puts it
// back.
Value toValue(const BillingExtension::Purchase& purchase) {
    return Value::object({{"data", purchase.data},
                          {"signature", purchase.signature},
                          {"payload", purchase.payload},
                          {"productId", purchase.productId},
                          {"orderId", purchase.orderId}});
}

BillingExtension::Purchase purchaseFrom(const Value& kept) {
    return {.data = kept["data"].toString(),
            .state = PURCHASED,
            .signature = kept["signature"].toString(),
            .payload = kept["payload"].toString(),
            .productId = kept["productId"].toString(),
            .orderId = kept["orderId"].toString()};
}

QStringList textsOf(const Value& list) {
    QStringList texts;
    for (const Value& item : list.items())
        texts += item.toString();
    return texts;
}

Value listOf(const QStringList& texts) {
    Value list = Value::array();
    for (const QString& text : texts)
        list.append(text);
    return list;
}

} // namespace

void BillingExtension::init(const QString& publicKey) {
    record("init", {publicKey});
    // The file is read at once, even when the answer will be a failure, so owned purchases can be
    // looked up before the signal comes.
    load();
    answerLater({this, [this, publicKey] {
                     if (refuses() || publicKey.isEmpty())
                         initFailed.emit("BILLING_UNAVAILABLE");
                     else
                         initSucceeded.emit();
                 }});
}

void BillingExtension::restore(const QStringList& productIds) {
    record("restore", {listOf(productIds)});
    answerLater({this, [this, productIds] {
                     if (behaviour.failsRestore)
                         return restoreFailed.emit("RESTORE_FAILED");
                     // A product without a price is skipped and the restore still succeeds. Prices
                     // from earlier restores stay unless a new one replaces them.
                     for (const QString& productId : productIds) {
                         if (const auto price = priceOf(productId))
                             _prices[productId] = *price;
                     }
                     restoreSucceeded.emit();
                 }});
}

std::optional<QString> BillingExtension::productPrice(const QString& productId) const {
    const auto found = _prices.find(productId);
    return found == _prices.end() ? std::nullopt : std::optional(found->second);
}

std::optional<BillingExtension::Purchase> BillingExtension::purchaseDetails(const QString& productId) const {
    const auto found = _owned.find(productId);
    return found == _owned.end() ? std::nullopt : std::optional(found->second);
}

void BillingExtension::purchase(const QString& productId, const QString& type, const QString& payload) {
    record("purchase", {productId, type, payload});
    // Only one purchase is held at a time: a second one takes the place of the first.
    _held = HeldPurchase{productId, payload};
    if (!behaviour.holdsPurchase)
        answerLater({this, &BillingExtension::finishPurchase});
}

// Runs from the timer, or from a direct call when the purchase is kept open. With nothing held it
// does nothing, so a repeated call charges no second time.
void BillingExtension::finishPurchase() {
    if (!_held)
        return;
    // Emptied before any signal goes out, so a listener may start the next purchase without having
    // it wiped here.
    const HeldPurchase held = *std::exchange(_held, std::nullopt);
    // Ownership is checked before the player's refusal: an owned product is reported as owned even
    // when `declines` is set.
    if (_owned.contains(held.productId))
        return itemAlreadyOwned.emit(held.productId);
    if (behaviour.declines)
        return purchaseFailed.emit(held.productId);
    // Charged and saved before the signal, so a listener already finds the purchase in
    // `purchaseDetails`.
    charge(held.productId, held.payload);
    purchaseSucceeded.emit(held.productId);
}

void BillingExtension::consume(const QString& productId) {
    record("consume", {productId});
    answerLater({this, [this, productId] {
                     // Looked up when the answer falls due, not at the call: of two quick
                     // consumptions of one product, the first succeeds and the second fails.
                     const auto owned = _owned.find(productId);
                     if (behaviour.failsConsume || owned == _owned.end())
                         return consumeFailed.emit(productId);
                     // The order id is copied first, as erasing the entry ends the life of what
                     // `owned` points to.
                     _consumed += owned->second.orderId;
                     _owned.erase(owned);
                     save();
                     consumeSucceeded.emit(productId);
                 }});
}

void BillingExtension::reset() {
    _owned.clear();
    _prices.clear();
    _held.reset();
    _charged.clear();
    _consumed.clear();
    // Counts as loaded, so that a later `init` does not read the file again. The save then
    // overwrites the file with empty lists; `behaviour` keeps its settings.
    _isLoaded = true;
    save();
}

void BillingExtension::charge(const QString& productId, const QString& payload) {
    const QString orderId = newOrderId();
    // The signature covers exactly this text, so the text itself is kept and passed on. Building
    // the JSON again from the fields could change a byte and break the match.
    const QString data = Value::object({{"orderId", orderId},
                                        {"packageName", "vn.cardora.poker"},
                                        {"productId", productId},
                                        {"purchaseState", 0},
                                        {"developerPayload", payload}})
                             .toJson();
    _owned[productId] = {.data = data,
                         .state = PURCHASED,
                         .signature = storeSignatureOf(data, behaviour.signingKey.value_or(signingKey())),
                         .payload = payload,
                         .productId = productId,
                         .orderId = orderId};
    _charged += orderId;
    save();
}

std::optional<QString> BillingExtension::priceOf(const QString& productId) const {
    // A price given by the test wins over the listed one, and also gives a price to a product that
    // is not listed.
    if (const auto given = behaviour.prices.find(productId); given != behaviour.prices.end())
        return given->second;
    if (const auto listed = listedPrice(productId))
        return shownPrice(*listed);
    return std::nullopt;
}

void BillingExtension::load() {
    // Only the first call reads; a second `init` in the same run keeps what is in memory.
    if (std::exchange(_isLoaded, true))
        return;
    // A file that cannot be read counts as an empty object, as on a first start.
    const Value kept = Value::parse(QString::fromUtf8(Disk::read(purchasesFile()).value_or("{}")));
    for (const Value& purchase : kept["owned"].items())
        _owned[purchase["productId"].toString()] = purchaseFrom(purchase);
    _charged = textsOf(kept["charged"]);
    _consumed = textsOf(kept["consumed"]);
}

void BillingExtension::save() const {
    Value owned = Value::array();
    for (const auto& [productId, purchase] : _owned)
        owned.append(toValue(purchase));
    const Value kept =
        Value::object({{"owned", owned}, {"charged", listOf(_charged)}, {"consumed", listOf(_consumed)}});
    Disk::write(purchasesFile(), kept.toJson().toUtf8());
}

} // namespace cardora
