#pragma once

#include "platform/net/Transport.h"

#include <QPointer>

class QNetworkAccessManager;

namespace cardora {

/// The real network, on Qt's event loop. It speaks only HTTP and verified HTTPS, and caches nothing.
class SystemTransport : public Transport {
public:
    SystemTransport();
    ~SystemTransport() override;

    std::unique_ptr<Exchange> request(const HttpMessage& message, const ExchangeNotices& notices) override;
    std::unique_ptr<Stream> connect(const QString& host, int port, const StreamNotices& notices) override;

private:
    QNetworkAccessManager& manager();

    QPointer<QNetworkAccessManager> _manager;
};

} // namespace cardora
