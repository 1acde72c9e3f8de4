#pragma once

#include "platform/core/Digest.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace cardora {

/// One product as the app store lists it: its id and what it costs in dong.
struct ListedProduct {
    const char* productId;
    qint64 price;
};

/// The game's products that the stand-in app store sells, which are those of the stand-in servers' pay
/// configuration: both read their prices here. A product that is not listed has no details in the store.
inline constexpr std::array STORE_LISTING{
    ListedProduct{"vn.cardora.chips.1", 22'000},  ListedProduct{"vn.cardora.chips.2", 45'000},
    ListedProduct{"vn.cardora.chips.3", 110'000}, ListedProduct{"vn.cardora.chips.4", 220'000},
    ListedProduct{"vn.cardora.chips.5", 450'000}, ListedProduct{"vn.cardora.gold.1", 22'000},
    ListedProduct{"vn.cardora.gold.2", 110'000},  ListedProduct{"vn.cardora.gold.3", 220'000},
    ListedProduct{"vn.cardora.prop.20", 22'000},  ListedProduct{"vn.cardora.prop.21", 45'000},
    ListedProduct{"vn.cardora.prop.24", 110'000}, ListedProduct{"vn.cardora.prop.31", 22'000},
    ListedProduct{"vn.cardora.prop.33", 45'000},  ListedProduct{"vn.cardora.vip.1", 45'000},
    ListedProduct{"vn.cardora.vip.6", 110'000},   ListedProduct{"vn.cardora.vip.7", 220'000},
    ListedProduct{"vn.cardora.vip.8", 450'000},
};

/// What the store charges for that product, in dong.
[[nodiscard]] inline std::optional<qint64> listedPrice(const QString& productId) {
    for (const ListedProduct& product : STORE_LISTING) {
        if (productId == QLatin1String(product.productId))
            return product.price;
    }
    return std::nullopt;
}

/// How the stand-in app store signs the data of a purchase, which the stand-in servers check.
[[nodiscard]] inline QString storeSignatureOf(const QString& data) {
    return QString::fromLatin1(QByteArray::fromHex(md5("billing " + data).toLatin1()).toBase64());
}

} // namespace cardora
