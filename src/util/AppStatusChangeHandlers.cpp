/*
 * Connects once, in the constructor, to the device's two status signals and passes each on to a
 * handler list of its own.
 */
#include "util/AppStatusChangeHandlers.h"

#include "framework/support/Singleton.h"
#include "platform/device/Device.h"

namespace cardora {

AppStatusChangeHandlers& AppStatusChangeHandlers::instance() {
    return Singleton::getInstance<AppStatusChangeHandlers>();
}

AppStatusChangeHandlers::AppStatusChangeHandlers() {
    device().activated.add({this, [this] { _activateHandlers.emitGuarded(); }});
    device().deactivated.add({this, [this] { _deactivateHandlers.emitGuarded(); }});
}

} // namespace cardora
