#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cardora {

/// Byte sequences under text keys, one file each, encrypted under a secret of this installation.
/// It lives outside application storage. An item that was damaged or tampered with reads as missing.
class EncryptedStore {
public:
    /// Makes the installation's secret when there is none yet.
    EncryptedStore();

    /// False when the secret can be neither read nor kept; nothing is stored then.
    [[nodiscard]] bool isSupported() const { return !_secret.isEmpty(); }

    [[nodiscard]] std::optional<QByteArray> item(const QString& key) const;
    bool setItem(const QString& key, const QByteArray& value);
    void removeItem(const QString& key);

private:
    [[nodiscard]] QString fileOf(const QString& key) const;

    QByteArray _secret;
};

} // namespace cardora
