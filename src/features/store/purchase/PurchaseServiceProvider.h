#pragma once

#include "framework/service/IServiceProvider.h"

namespace cardora {

class IPurchaseService;

/// Offers a purchase service on the phones, where there is an app store to sell through.
class PurchaseServiceProvider : public IServiceProvider {
public:
    using Factory = Ref<IPurchaseService> (*)();

    explicit PurchaseServiceProvider(Factory factory) : _factory(factory) {}

    template <class Service>
    [[nodiscard]] static Ref<PurchaseServiceProvider> of() {
        return make<PurchaseServiceProvider>([]() -> Ref<IPurchaseService> { return make<Service>(); });
    }

    [[nodiscard]] bool isSupport(const RuntimeInfo& runtimeInfo) const override;
    [[nodiscard]] Ref<IService> getService() override;

private:
    Factory _factory;
};

} // namespace cardora
