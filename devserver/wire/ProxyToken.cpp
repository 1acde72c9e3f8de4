/*
 * Encrypts the port and the host with RC4 into nested hex strings: each is enciphered on its own,
 * and the JSON array of the two is then enciphered again under `mtkey`.
 */
#include "devserver/wire/ProxyToken.h"

#include "devserver/Settings.h"
#include "platform/core/Value.h"

#include <array>
#include <numeric>

namespace cardora::devserver {

namespace {

QString rc4Hex(const QString& text, const QString& key) {
    std::array<std::uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (int i = 0; i < std::ssize(state); ++i) {
        // The byte-wide `j` wraps at 256, which is the cipher's modulo; the key repeats over the
        // 256 rounds and must not be empty, as its size is the divisor.
        j += state[i] + key[i % key.size()].cell();
        std::swap(state[i], state[j]);
    }

    QByteArray bytes = text.toLatin1();
    std::uint8_t i = 0;
    j = 0;
    for (char& byte : bytes) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= static_cast<char>(state[(state[i] + state[j]) % state.size()]);
    }
    return bytes.toHex();
}

} // namespace

QString proxyToken(int port, const QString& mtkey, const QString& addressKey) {
    const Value parts = Value::array({rc4Hex(QString::number(port), HOST), rc4Hex(HOST, addressKey)});
    return rc4Hex(parts.toJson(), mtkey);
}

} // namespace cardora::devserver
