#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cardora {

/// The player's small persistent values, encrypted at rest. A key must be read with the type that it was
/// written with. An empty key throws; without a store every read gives its default and writes do nothing.
class ICookieService {
public:
    virtual ~ICookieService() = default;

    [[nodiscard]] virtual bool isPropertyExists(const QString& key) const = 0;
    virtual void clearProperty(const QString& key) = 0;

    [[nodiscard]] virtual QString readString(const QString& key, const QString& defaultValue = {}) const = 0;
    [[nodiscard]] virtual bool readBoolean(const QString& key, bool defaultValue = false) const = 0;
    [[nodiscard]] virtual int readInteger(const QString& key, int defaultValue = 0) const = 0;
    [[nodiscard]] virtual double readNumber(const QString& key, double defaultValue = 0) const = 0;
    [[nodiscard]] virtual std::optional<QByteArray> readByteArray(const QString& key) const = 0;

    /// Throws, and stores nothing, when the text takes more than 65535 bytes of UTF-8.
    virtual void writeString(const QString& key, const QString& value) = 0;
    virtual void writeBoolean(const QString& key, bool value) = 0;
    virtual void writeInteger(const QString& key, int value) = 0;
    virtual void writeNumber(const QString& key, double value) = 0;
    virtual void writeByteArray(const QString& key, const QByteArray& value) = 0;
};

[[nodiscard]] ICookieService& cookieService();

} // namespace cardora
