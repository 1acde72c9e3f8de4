#include "platform/device/Plugins.h"

#include "platform/core/Faults.h"

#include <QCoreApplication>
#include <QLibrary>

namespace cardora::Plugins {

void* load(const QString& name) {
    QLibrary library(QCoreApplication::applicationDirPath() + "/lib" + name + ".so");
    if (const auto entry = library.resolve("cardoraPlugin"))
        return reinterpret_cast<void* (*)()>(entry)();
    Faults::report(library.errorString());
    return nullptr;
}

} // namespace cardora::Plugins
