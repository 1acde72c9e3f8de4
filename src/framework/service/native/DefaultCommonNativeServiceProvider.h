#pragma once

#include "framework/RuntimeInfo.h"
#include "framework/service/IServiceProvider.h"
#include "framework/service/native/DefaultCommonNativeService.h"

namespace cardora {

/// Offers the desktop's device service wherever the runtime is no phone.
class DefaultCommonNativeServiceProvider : public IServiceProvider {
public:
    bool isSupport(const RuntimeInfo& info) const override { return !info.isAndroid() && !info.isIOS(); }
    Ref<IService> getService() override { return make<DefaultCommonNativeService>(); }
};

} // namespace cardora
