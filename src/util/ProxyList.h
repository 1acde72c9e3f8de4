#pragma once

#include <QStringList>

#include <vector>

namespace cardora {

/// Whether a connection could be made to this host and port: a name, and a port that TCP can carry.
[[nodiscard]] bool isServerAddress(const QString& host, int port);

/// Where one proxy listens, as a login token deciphers to; a port of 0 means the token held none.
struct ProxyAddress {
    QString ip;
    int port = 0;

    bool operator==(const ProxyAddress&) const = default;
};

/// The proxies through which the links reach their servers, as the login reply gave them, and the one in use.
/// A logout leaves them in place.
class ProxyList {
public:
    /// Empty and 0 until a login sets them.
    [[nodiscard]] const QString& proxyIp() const { return _current.ip; }
    [[nodiscard]] int proxyPort() const { return _current.port; }
    [[nodiscard]] const std::vector<ProxyAddress>& proxyArray() const { return _proxies; }

    /// For a reply that names its proxy in the clear. An earlier list stays.
    void setProxy(const ProxyAddress& address) { _current = address; }

    /// Replaces the list with the main token's proxy and the alternatives, skipping malformed tokens.
    /// The user record must be stored first: it holds part of the key.
    void proxyDecrypt(const QString& mtkey, const QString& token, const QStringList& tokenArray = {});

    /// After a failed connection: on to the next proxy, round and round.
    void proxyChange();

private:
    ProxyAddress _current;
    std::vector<ProxyAddress> _proxies;
    std::size_t _index = 0;
};

[[nodiscard]] ProxyList& proxyList();

} // namespace cardora
