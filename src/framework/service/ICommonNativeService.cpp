/*
 * Asks the locator for the first device service on this platform.
 */
#include "framework/service/ICommonNativeService.h"

#include "framework/service/ServiceLocator.h"

namespace cardora {

ICommonNativeService* nativeService() {
    return ServiceLocator::firstService<ICommonNativeService>();
}

} // namespace cardora
