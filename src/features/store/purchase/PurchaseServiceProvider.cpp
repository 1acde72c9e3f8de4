/*
 * Supports only Android and iOS, and calls the factory anew on each getService, so the provider
 * itself keeps no instance.
 */
#include "features/store/purchase/PurchaseServiceProvider.h"

#include "features/store/purchase/IPurchaseService.h"
#include "framework/RuntimeInfo.h"

namespace cardora {

bool PurchaseServiceProvider::isSupport(const RuntimeInfo& runtimeInfo) const {
    return runtimeInfo.isAndroid() || runtimeInfo.isIOS();
}

Ref<IService> PurchaseServiceProvider::getService() {
    return _factory();
}

} // namespace cardora
