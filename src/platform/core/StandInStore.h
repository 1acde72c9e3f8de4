#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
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
    ListedProduct{"vn.cardora.chips.5", 450'000}, ListedProduct{"vn.cardora.chips.6", 1'100'000},
    ListedProduct{"vn.cardora.gold.1", 22'000},   ListedProduct{"vn.cardora.gold.2", 110'000},
    ListedProduct{"vn.cardora.gold.3", 220'000},  ListedProduct{"vn.cardora.prop.20", 22'000},
    ListedProduct{"vn.cardora.prop.21", 45'000},  ListedProduct{"vn.cardora.prop.24", 110'000},
    ListedProduct{"vn.cardora.prop.31", 22'000},  ListedProduct{"vn.cardora.prop.33", 45'000},
    ListedProduct{"vn.cardora.vip.1", 45'000},    ListedProduct{"vn.cardora.vip.6", 110'000},
    ListedProduct{"vn.cardora.vip.7", 220'000},   ListedProduct{"vn.cardora.vip.8", 450'000},
};

/// What the store charges for that product, in dong.
[[nodiscard]] inline std::optional<qint64> listedPrice(const QString& productId) {
    for (const ListedProduct& product : STORE_LISTING) {
        if (productId == QLatin1String(product.productId))
            return product.price;
    }
    return std::nullopt;
}

/// The setting that hands the stand-in app store and the stand-in servers the key that signs purchases, in
/// Base64. `scripts/play` makes a new one for each run; a stand-in started without it makes its own, and
/// then no purchase of this store passes its check.
inline constexpr char STORE_KEY_SETTING[] = "CARDORA_STORE_KEY";

/// How the stand-in app store signs the data of a purchase with its key, which the stand-in servers check:
/// no one without the key can make a signature that passes.
[[nodiscard]] inline QString storeSignatureOf(const QString& data, const QByteArray& key) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(data.toUtf8(), key, QCryptographicHash::Sha256).toBase64());
}

} // namespace cardora
