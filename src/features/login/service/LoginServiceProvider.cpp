/*
 * Offers a login service only where its platform string and its LoginConfig both allow it, then
 * gives the created service a configuration built afresh from the runtime info and the same type
 * key.
 */
#include "features/login/service/LoginServiceProvider.h"

#include "features/login/service/LoginConfig.h"
#include "framework/RuntimeInfo.h"

namespace cardora {

namespace {

QString platformOf(const RuntimeInfo& runtimeInfo) {
    if (runtimeInfo.isAndroid())
        return "android";
    return runtimeInfo.isIOS() ? "ios" : "desktop";
}

} // namespace

LoginServiceProvider::LoginServiceProvider(const QString& platform, const QString& loginTypeKey,
                                           Factory factory)
    : _platform(platform), _loginTypeKey(loginTypeKey), _factory(factory) {}

bool LoginServiceProvider::isSupport(const RuntimeInfo& runtimeInfo) const {
    const bool suitsPlatform = _platform == u"all" || _platform == platformOf(runtimeInfo);
    return suitsPlatform && LoginConfig(runtimeInfo, loginTypeKey());
}

void LoginServiceProvider::initializeService(IService& service) {
    // The cast holds because the services come from getService(), whose factory returns an
    // ILoginService.
    auto& loginService = static_cast<ILoginService&>(service);
    loginService.setConfig(LoginConfig(runtimeInfo(), loginTypeKey()));
    loginService.setLoginType(loginTypeKey());
}

} // namespace cardora
