#pragma once

#include <QCoreApplication>

namespace cardora {

/// For tests with real peers: lets Qt's event loop run until the condition holds. Game time stands still.
template <class Condition>
void runEventsUntil(Condition condition) {
    while (!condition()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace cardora
