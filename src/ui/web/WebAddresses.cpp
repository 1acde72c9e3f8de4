/*
 * Gathers the servers' hosts from the configuration and the HTTP service, and matches or extends
 * addresses for the web views.
 */
#include "ui/web/WebAddresses.h"

#include "framework/RuntimeInfo.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Random.h"

#include <QUrl>

namespace cardora::WebAddresses {

bool startsWith(const QString& address, const QString& prefix) {
    return !prefix.isEmpty() && address.startsWith(prefix, Qt::CaseInsensitive);
}

namespace {

/// The configuration's entries that hold a server's address, beside the login servers' `url`.
constexpr const char* SERVER_ENTRIES[] = {"PartnerPayHost", "InvitePushHost"};

void addHostOf(QStringList& hosts, const QString& address) {
    // Lower case makes the duplicate check independent of spelling. An empty entry, or one without
    // a scheme, yields no host and is skipped.
    const QString host = QUrl(address).host().toLower();
    if (!host.isEmpty() && !hosts.contains(host))
        hosts.append(host);
}

} // namespace

QStringList serverHosts() {
    QStringList hosts;
    for (const char* entry : SERVER_ENTRIES)
        addHostOf(hosts, runtimeInfo().getConfigText(entry));
    for (const Xml& logins : runtimeInfo().getConfigXML("login_config")) {
        for (const Xml& server : logins.descendants("url"))
            addHostOf(hosts, server.text());
    }
    addHostOf(hosts, httpService().defaultURL());
    return hosts;
}

QString withRandomParameter(const QString& address, bool isLoadRad) {
    if (!isLoadRad)
        return address;
    // An address that already has a query is continued with "&": "a?b=1" becomes
    // "a?b=1&___rad=0.25". Seventeen digits are enough to tell any two doubles apart.
    const QChar separator = address.contains('?') ? '&' : '?';
    return address + separator + "___rad=" + QString::number(Random::shared().unit(), 'g', 17);
}

} // namespace cardora::WebAddresses
