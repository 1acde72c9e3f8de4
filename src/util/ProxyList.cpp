/*
 * Deciphers login tokens into a list of proxy addresses and steps through it when connections
 * fail. The list, the index and the current address are shared state: proxyDecrypt resets all
 * three, and proxyChange advances the last two together.
 */
#include "util/ProxyList.h"

#include "framework/crypto/RC4.h"
#include "framework/model/UserData.h"
#include "framework/support/Singleton.h"

namespace cardora {

namespace {

constexpr int HIGHEST_PORT = 65535;

// A token is a JSON array that ends in the port, enciphered under the address, and the enciphered address.
std::optional<ProxyAddress> decipher(const QString& token, const QString& mtkey, const QString& addressKey) {
    const Value parts = Value::parse(RC4::decrypt(token, mtkey));
    const int count = int(parts.items().size());
    if (count < 2)
        return std::nullopt;
    // The address comes first because it is the key to the port.
    const QString ip = RC4::decrypt(parts.at(count - 1).toString(), addressKey);
    // Text that is no 16-bit number yields port 0, which isServerAddress refuses.
    const int port = RC4::decrypt(parts.at(count - 2).toString(), ip).toUShort();
    return isServerAddress(ip, port) ? std::optional(ProxyAddress{ip, port}) : std::nullopt;
}

} // namespace

bool isServerAddress(const QString& host, int port) {
    return !host.isEmpty() && port > 0 && port <= HIGHEST_PORT;
}

void ProxyList::proxyDecrypt(const QString& mtkey, const QString& token, const QStringList& tokenArray) {
    const QString addressKey = userField("today").toString() + userField("uid").toString();
    _proxies.clear();
    // The main token leads, so its proxy is the first in use if it deciphers.
    for (const QString& each : QStringList{token} + tokenArray) {
        if (const auto address = decipher(each, mtkey, addressKey))
            _proxies.push_back(*address);
    }
    _index = 0;
    _current = _proxies.empty() ? ProxyAddress() : _proxies.front();
}

void ProxyList::proxyChange() {
    // With no list, an address given by setProxy stays.
    if (_proxies.empty())
        return;
    _index = (_index + 1) % _proxies.size();
    _current = _proxies[_index];
}

ProxyList& proxyList() {
    return Singleton::getInstance<ProxyList>();
}

} // namespace cardora
