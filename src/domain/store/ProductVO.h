#pragma once

#include "platform/core/Ref.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>

namespace cardora {

class Xml;
struct LocalPayChannel;

/// One offer of the store: from the pay configuration, or a price row of a local payment channel. Its kind,
/// the class, tells what it gives.
struct ProductVO {
    virtual ~ProductVO() = default;

    /// Reads a product element of the pay configuration.
    virtual void fromXML(const Xml& element);

    /// A positive number for configured products and price rows.
    QString id;

    /// For a price row: "chip", "mirrun", "props" or "vip", and the channel it was listed for.
    QString localPay;
    Ref<LocalPayChannel> localPayData;
    bool isSpecialLocalPay = false;
    bool isSmslocalPay = false;
    QString smsLocalPayPhoneNum;
    /// The row's extra amount in per cent; -1 for none.
    int localPayDis = -1;
    QString localPayPrice;
    QString localPayUnit;
    bool hasHotIcon = false;
    bool hasNewIcon = false;

    /// The app store's product id.
    QString pid;
    QString displayName;
    QString name;
    /// Replaced by the app store's own price once it is known.
    QString price;
    bool hasOff = false;
    /// What it gives: chips or units of the currency.
    double num = std::nan("");
    QString img;
    QString desc;
    bool isExpire = false;
    QString orderid;

    std::function<QString(const ProductVO&)> priceFormatter;
    std::function<QString(const ProductVO&)> offFormatter;

    /// Above 0: buying by SMS asks for the mobile network first, one of `providers`.
    int isBigMoney = 0;
    QStringList providers;

    /// The price as shown.
    [[nodiscard]] QString formattedPrice() const { return priceFormatter ? priceFormatter(*this) : price; }

    /// Whether an element read as a usable product: its id is a number above 0.
    [[nodiscard]] static bool isUsableId(const QString& id);
};

/// Gives chips.
struct ChipsProductVO : ProductVO {};

[[nodiscard]] inline bool isChips(const ProductVO& product) {
    return dynamic_cast<const ChipsProductVO*>(&product) != nullptr;
}

/// Gives the maker's own currency.
struct MirrunProductVO : ProductVO {};

/// A prop or a VIP card.
struct PropsProductVO : ProductVO {
    void fromXML(const Xml& element) override;

    /// The lines of `desc`, each led by "◆ ".
    [[nodiscard]] static QString describe(const QString& desc);

    QString description;
    /// How many the player holds.
    QString ownInfo;
};

} // namespace cardora
