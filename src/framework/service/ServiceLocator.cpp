/*
 * Maps each service interface to its providers and, from the first successful lookup on, to the
 * services made from them. Providers must therefore be registered before the interface is first
 * asked for with any provider present; later ones are stored but not consulted.
 */
#include "framework/service/ServiceLocator.h"

#include "framework/RuntimeInfo.h"
#include "framework/service/IHttpService.h"
#include "framework/service/native/DefaultCommonNativeServiceProvider.h"
#include "platform/core/Immortal.h"

#include <algorithm>
#include <map>

namespace cardora {

namespace {

constexpr auto HTTP_TIMEOUT = 20s;

struct Registration {
    std::vector<Ref<IServiceProvider>> providers;
    std::vector<Ref<IService>> services;
    bool isFixed = false;
};

Registration& registrationOf(std::type_index interface) {
    static Immortal<std::map<std::type_index, Registration>> registrations;
    // Creates an empty entry for an unknown interface. A map keeps references to its entries valid
    // while others are added, which `servicesOf` needs when a service looks up another during its
    // set-up.
    return (*registrations)[interface];
}

} // namespace

void ServiceLocator::initialize() {
    httpService().setTimeout(HTTP_TIMEOUT);
    registerServiceProvider<ICommonNativeService>(make<DefaultCommonNativeServiceProvider>());
}

void ServiceLocator::addProvider(std::type_index interface, const Ref<IServiceProvider>& provider) {
    auto& providers = registrationOf(interface).providers;
    if (std::ranges::find(providers, provider) == providers.end())
        providers.push_back(provider);
}

const std::vector<Ref<IService>>& ServiceLocator::servicesOf(std::type_index interface) {
    Registration& registration = registrationOf(interface);
    if (registration.isFixed || registration.providers.empty())
        return registration.services;

    // Set before the loop, so that a service asking for its own interface while starting gets the
    // list so far instead of starting everything again.
    registration.isFixed = true;
    for (const auto& provider : std::vector(registration.providers)) {
        if (!provider->isSupport(runtimeInfo()))
            continue;
        const auto service = provider->getService();
        registration.services.push_back(service);
        provider->initializeService(*service);
        service->initialize();
    }
    return registration.services;
}

} // namespace cardora
