#pragma once

#include "framework/service/IServiceProvider.h"

#include <typeindex>
#include <vector>

namespace cardora {

/// Services are never constructed by their users: they ask here for an interface, and get the services of
/// those providers that support the running platform.
class ServiceLocator {
public:
    /// Sets the built-in services up, which have accessors of their own (`httpService()`, `cookieService()`,
    /// `localFileStorageService()`, `remoteCacheService()`), and offers the desktop's device service.
    static void initialize();

    template <class Interface>
    static void registerServiceProvider(const Ref<IServiceProvider>& provider) {
        addProvider(typeid(Interface), provider);
    }

    /// The first call that finds a provider fixes the interface's services for the rest of the run.
    template <class Interface>
    [[nodiscard]] static std::vector<Ref<Interface>> findService() {
        std::vector<Ref<Interface>> found;
        for (const auto& service : servicesOf(typeid(Interface))) {
            if (auto typed = refCast<Interface>(service))
                found.push_back(std::move(typed));
        }
        return found;
    }

    /// Null when the platform has none.
    template <class Interface>
    [[nodiscard]] static Interface* firstService() {
        const auto& services = servicesOf(typeid(Interface));
        return services.empty() ? nullptr : dynamic_cast<Interface*>(services.front().get());
    }

private:
    static void addProvider(std::type_index interface, const Ref<IServiceProvider>& provider);
    static const std::vector<Ref<IService>>& servicesOf(std::type_index interface);
};

} // namespace cardora
