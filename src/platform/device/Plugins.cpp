#include "platform/device/Plugins.h"

#include "platform/core/Faults.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QScopeGuard>

namespace cardora::Plugins {

namespace {

// While they start, the libraries warn of what they do not find, a GPU for one, also when all is well.
void keepOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg)
        Faults::report(message);
}

} // namespace

void* load(const QString& name) {
    const auto usualHandler = qInstallMessageHandler(&keepOnlyFatal);
    const QScopeGuard restore([usualHandler] { qInstallMessageHandler(usualHandler); });
    QLibrary library(QCoreApplication::applicationDirPath() + "/lib" + name + ".so");
    if (const auto entry = library.resolve("cardoraPlugin"))
        return reinterpret_cast<void* (*)()>(entry)();
    Faults::report(library.errorString());
    return nullptr;
}

} // namespace cardora::Plugins
