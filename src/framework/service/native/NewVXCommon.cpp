/*
 * Looks the extension up once, when the first getInstance() builds the instance, and keeps the
 * result, null included, for the run.
 */
#include "framework/service/native/NewVXCommon.h"

#include "platform/device/vendor/DeviceIdsExtension.h"

namespace cardora {

NewVXCommon::NewVXCommon() : _context(findExtension<DeviceIdsExtension>()) {}

NewVXCommon& NewVXCommon::getInstance() {
    static NewVXCommon instance;
    return instance;
}

QString NewVXCommon::ask(const QString& function) {
    return _context ? _context->call(function).toString() : QString();
}

} // namespace cardora
