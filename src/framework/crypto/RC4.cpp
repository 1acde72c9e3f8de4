/*
 * Both directions run the same keystream over the bytes, since a second XOR with it restores them;
 * they differ only in how text becomes bytes and back.
 */
#include "framework/crypto/RC4.h"

#include <array>
#include <numeric>

namespace cardora::RC4 {

namespace {

using State = std::array<quint8, 256>;

// Keeps the low byte of each UTF-16 unit, so U+00E9 becomes E9.
QByteArray lowBytes(const QString& text) {
    QByteArray bytes;
    for (const QChar character : text)
        bytes.append(char(character.cell()));
    return bytes;
}

// A pair that is not hexadecimal counts as 0, and a last single digit as a byte of its own.
QByteArray fromHex(QStringView digits) {
    // "0x1F2" gives the bytes 1F and 02.
    QByteArray bytes;
    for (qsizetype place = digits.startsWith(u"0x") ? 2 : 0; place < digits.size(); place += 2)
        bytes.append(char(digits.mid(place, 2).toUInt(nullptr, 16)));
    return bytes;
}

// The key must not be empty, because its size is the divisor below. `j` is a byte, so its sums
// wrap at 256 and stay inside the table.
State scheduleKey(const QByteArray& key) {
    State state;
    std::iota(state.begin(), state.end(), 0);
    quint8 j = 0;
    for (qsizetype i = 0; i < std::ssize(state); ++i) {
        j += state[i] + quint8(key[i % key.size()]);
        std::swap(state[i], state[j]);
    }
    return state;
}

QByteArray applyKeystream(QByteArray data, const QString& key) {
    if (key.isEmpty())
        return {};
    State state = scheduleKey(lowBytes(key));
    quint8 i = 0;
    quint8 j = 0;
    for (char& byte : data) {
        // `i` is raised before use, so the first byte works with entry 1, and it wraps from 255 to
        // 0.
        j += state[++i];
        std::swap(state[i], state[j]);
        // The sum is an `int`, and the cast brings it back into the table: 200 + 100 gives 44.
        byte ^= char(state[quint8(state[i] + state[j])]);
    }
    return data;
}

} // namespace

QString encrypt(const QString& src, const QString& key) {
    return QString::fromLatin1(applyKeystream(lowBytes(src), key).toHex());
}

QString decrypt(const QString& src, const QString& key) {
    return QString::fromLatin1(applyKeystream(fromHex(src), key));
}

} // namespace cardora::RC4
