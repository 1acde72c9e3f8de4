#pragma once

#include "app/device/CommonAndroidNativeService.h"
#include "framework/RuntimeInfo.h"
#include "framework/service/IServiceProvider.h"

namespace cardora {

/// Offers the Android device service on Android.
class CommonAndroidNativeServiceProvider : public IServiceProvider {
public:
    bool isSupport(const RuntimeInfo& info) const override { return info.isAndroid(); }
    Ref<IService> getService() override { return make<CommonAndroidNativeService>(); }
};

} // namespace cardora
