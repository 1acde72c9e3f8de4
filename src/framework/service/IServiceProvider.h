#pragma once

#include "framework/service/IService.h"

namespace cardora {

class RuntimeInfo;

/// Offers one implementation of a service interface to the `ServiceLocator`.
class IServiceProvider {
public:
    virtual ~IServiceProvider() = default;

    /// Whether its service runs on this platform.
    [[nodiscard]] virtual bool isSupport(const RuntimeInfo& runtimeInfo) const = 0;

    /// Creates the service.
    [[nodiscard]] virtual Ref<IService> getService() = 0;

    /// The provider's own set-up, run before the service's `initialize`.
    virtual void initializeService(IService&) {}
};

} // namespace cardora
