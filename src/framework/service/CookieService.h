#pragma once

#include "framework/service/ICookieService.h"
#include "platform/storage/EncryptedStore.h"

namespace cardora {

/// Keeps each value as one untagged, big-endian item of the platform's encrypted store.
/// An item too short for the type asked for reads as missing.
class CookieService : public ICookieService {
public:
    bool isPropertyExists(const QString& key) const override;
    void clearProperty(const QString& key) override;

    QString readString(const QString& key, const QString& defaultValue = {}) const override;
    bool readBoolean(const QString& key, bool defaultValue = false) const override;
    int readInteger(const QString& key, int defaultValue = 0) const override;
    double readNumber(const QString& key, double defaultValue = 0) const override;
    std::optional<QByteArray> readByteArray(const QString& key) const override;

    void writeString(const QString& key, const QString& value) override;
    void writeBoolean(const QString& key, bool value) override;
    void writeInteger(const QString& key, int value) override;
    void writeNumber(const QString& key, double value) override;
    void writeByteArray(const QString& key, const QByteArray& value) override;

private:
    [[nodiscard]] bool accepts(const QString& key) const;

    EncryptedStore _store;
};

} // namespace cardora
