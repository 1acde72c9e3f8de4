#include "platform/device/Device.h"

#include "platform/core/Immortal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace cardora {

void Device::openUrl(const QString& url) {
    _openedUrls.append(url);
    _browser(url);
}

void Device::exit() {
    _exited = true;
    QCoreApplication::exit();
}

void Device::openInSystemBrowser(const QString& url) {
    // The desktop would hand any other kind of address to some other program.
    if (const QUrl address(url); address.scheme() == "http" || address.scheme() == "https")
        QDesktopServices::openUrl(address);
}

Device& device() {
    static Immortal<Device> instance;
    return *instance;
}

} // namespace cardora
