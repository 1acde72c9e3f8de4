#pragma once

#include "platform/core/Signal.h"
#include "platform/device/DeviceFacts.h"

#include <QStringList>

namespace cardora {

/// The phone that the game runs on: its facts, the application's comings and goings, and what it can be
/// asked to do. It remembers the requests, so that tests can look at them.
class Device {
public:
    using Browser = void (*)(const QString& url);

    DeviceFacts facts = DeviceFacts::fromEnvironment();

    /// Raised by the window. Going to the background is `deactivated` and then `suspended`.
    Signal<> activated;
    Signal<> deactivated;
    Signal<> suspended;

    void setKeepAwake(bool keepAwake) { _keepAwake = keepAwake; }
    [[nodiscard]] bool keepsAwake() const { return _keepAwake; }

    /// Hands a web address to the system's browser.
    void openUrl(const QString& url);
    [[nodiscard]] const QStringList& openedUrls() const { return _openedUrls; }

    /// Puts something else in the place of the system's browser.
    static void setBrowser(Browser browser);

    /// Ends the program once the running frame is over.
    void exit();
    [[nodiscard]] bool hasExited() const { return _exited; }

private:
    QStringList _openedUrls;
    bool _keepAwake = false;
    bool _exited = false;
};

[[nodiscard]] Device& device();

} // namespace cardora
