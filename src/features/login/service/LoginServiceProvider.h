#pragma once

#include "features/login/service/ILoginService.h"
#include "framework/service/IServiceProvider.h"

namespace cardora {

/// Offers a login service where the platform suits it and `game-config.xml` configures its type.
class LoginServiceProvider : public IServiceProvider {
public:
    using Factory = Ref<ILoginService> (*)();

    /// The platform is "all", "android", "ios" or "desktop".
    LoginServiceProvider(const QString& platform, const QString& loginTypeKey, Factory factory);

    template <class Service>
    [[nodiscard]] static Ref<LoginServiceProvider> of(const QString& platform, const QString& loginTypeKey) {
        return make<LoginServiceProvider>(platform, loginTypeKey,
                                          []() -> Ref<ILoginService> { return make<Service>(); });
    }

    [[nodiscard]] bool isSupport(const RuntimeInfo& runtimeInfo) const override;
    [[nodiscard]] Ref<IService> getService() override { return _factory(); }
    void initializeService(IService& service) override;

    [[nodiscard]] const QString& loginTypeKey() const { return _loginTypeKey; }

private:
    QString _platform;
    QString _loginTypeKey;
    Factory _factory;
};

} // namespace cardora
