#include "features/login/service/LoginDevice.h"

#include "framework/service/native/DefaultCommonNativeService.h"
#include "platform/core/Immortal.h"

namespace cardora {

ICommonNativeService& loginDevice() {
    if (auto* service = nativeService())
        return *service;
    static Immortal<DefaultCommonNativeService> fallback;
    return *fallback;
}

} // namespace cardora
