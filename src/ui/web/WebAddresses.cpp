#include "ui/web/WebAddresses.h"

#include "platform/core/Random.h"

namespace cardora::WebAddresses {

bool startsWith(const QString& address, const QString& prefix) {
    return !prefix.isEmpty() && address.startsWith(prefix, Qt::CaseInsensitive);
}

QString withRandomParameter(const QString& address, bool isLoadRad) {
    if (!isLoadRad)
        return address;
    const QChar separator = address.contains('?') ? '&' : '?';
    return address + separator + "___rad=" + QString::number(Random::shared().unit(), 'g', 17);
}

} // namespace cardora::WebAddresses
