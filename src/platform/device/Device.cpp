#include "platform/device/Device.h"

#include "platform/core/Immortal.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace cardora {

namespace {

void openInSystemBrowser(const QString& url) {
    // The desktop would hand any other kind of address to some other program.
    if (const QUrl address(url); address.scheme() == "http" || address.scheme() == "https")
        QDesktopServices::openUrl(address);
}

Device::Browser browserInUse = &openInSystemBrowser;

} // namespace

void Device::openUrl(const QString& url) {
    _openedUrls.append(url);
    browserInUse(url);
}

void Device::exit() {
    _exited = true;
    QCoreApplication::exit();
}

void Device::setBrowser(Browser browser) {
    browserInUse = browser;
}

Device& device() {
    static Immortal<Device> instance;
    return *instance;
}

} // namespace cardora
