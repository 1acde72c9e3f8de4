/*
 * Turns typed values into bytes for the encrypted store and back. The typed writes end in
 * `writeByteArray` and the typed reads begin with `readByteArray`, so `accepts` stands before
 * every access to an item. One instance, made on first use, serves all callers.
 */
#include "framework/service/CookieService.h"

#include "platform/core/Immortal.h"
#include "platform/storage/CountedText.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace cardora {

namespace {

template <class Number>
QByteArray encode(Number value) {
    QByteArray item;
    QDataStream output(&item, QIODevice::WriteOnly);
    output << value;
    return item;
}

// A missing item is read as no bytes, so it runs past the end just as one that is too short does,
// and both give the default. Surplus bytes go unnoticed: the integer 1 is stored as 00 00 00 01,
// and read as a boolean its first byte gives false.
template <class Number>
Number decode(const std::optional<QByteArray>& item, Number defaultValue) {
    QDataStream input(item.value_or(QByteArray()));
    Number value{};
    input >> value;
    return input.status() == QDataStream::Ok ? value : defaultValue;
}

} // namespace

bool CookieService::isPropertyExists(const QString& key) const {
    return readByteArray(key).has_value();
}

void CookieService::clearProperty(const QString& key) {
    if (accepts(key))
        _store.removeItem(key);
}

QString CookieService::readString(const QString& key, const QString& defaultValue) const {
    const auto item = readByteArray(key);
    return item ? CountedText::decode(*item).value_or(defaultValue) : defaultValue;
}

bool CookieService::readBoolean(const QString& key, bool defaultValue) const {
    return decode<quint8>(readByteArray(key), defaultValue) != 0;
}

int CookieService::readInteger(const QString& key, int defaultValue) const {
    return decode<qint32>(readByteArray(key), defaultValue);
}

double CookieService::readNumber(const QString& key, double defaultValue) const {
    return decode<double>(readByteArray(key), defaultValue);
}

std::optional<QByteArray> CookieService::readByteArray(const QString& key) const {
    return accepts(key) ? _store.item(key) : std::nullopt;
}

void CookieService::writeString(const QString& key, const QString& value) {
    if (!accepts(key))
        return;
    const auto item = CountedText::encode(value);
    // Thrown before anything is written, so the key keeps its earlier value.
    if (!item)
        throw std::length_error("property value is too long");
    writeByteArray(key, *item);
}

void CookieService::writeBoolean(const QString& key, bool value) {
    writeByteArray(key, encode<quint8>(value));
}

void CookieService::writeInteger(const QString& key, int value) {
    writeByteArray(key, encode<qint32>(value));
}

void CookieService::writeNumber(const QString& key, double value) {
    writeByteArray(key, encode<double>(value));
}

void CookieService::writeByteArray(const QString& key, const QByteArray& value) {
    if (accepts(key))
        _store.setItem(key, value);
}

bool CookieService::accepts(const QString& key) const {
    // Only a present store makes an empty key an error; without one the method just answers false,
    // and the caller falls back to its default or does nothing.
    if (_store.isSupported() && key.isEmpty())
        throw std::invalid_argument("property key could not be null");
    return _store.isSupported();
}

ICookieService& cookieService() {
    static Immortal<CookieService> service;
    return *service;
}

} // namespace cardora
