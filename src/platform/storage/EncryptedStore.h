#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cardora {

/// Byte sequences under text keys, one file each, encrypted under a secret of this installation.
/// It lives outside application storage. An item that was damaged or tampered with reads as missing. A
/// process that dies while an item is written leaves its old value or the new, and one that ends writes all
/// that was set.
class EncryptedStore {
public:
    /// Makes the installation's secret when there is none yet.
    EncryptedStore();

    /// False when the secret can be neither read nor kept; nothing is stored then.
    [[nodiscard]] bool isSupported() const { return !_secret.isEmpty(); }

    /// What was set last, whether or not it is on the disk yet.
    [[nodiscard]] std::optional<QByteArray> item(const QString& key) const;
    /// The item's file is written beside the main thread, so that no frame waits for the disk to keep it;
    /// false when nothing can be stored.
    bool setItem(const QString& key, const QByteArray& value);
    void removeItem(const QString& key);

    /// Returns once every item set or removed so far is written, in every store.
    static void settle();

private:
    [[nodiscard]] QString fileOf(const QString& key) const;

    QByteArray _secret;
};

} // namespace cardora
