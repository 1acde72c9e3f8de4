#include "app/Registrations.h"
#include "features/login/service/GuestLoginService.h"
#include "features/login/service/LoginServiceProvider.h"
#include "framework/service/ServiceLocator.h"

namespace cardora {

namespace {

template <class Service>
void addLogin(const QString& loginType) {
    ServiceLocator::registerServiceProvider<ILoginService>(
        LoginServiceProvider::of<Service>("all", loginType));
}

} // namespace

void registerEditionServices() {
    addLogin<GuestLoginService>(LoginTypes::LOGIN_TYPE_GUEST);
    // TODO(login): ILoginService for "LOGIN_TYPE_VX" with MirrunLoginService, platform "all"
    // TODO(login): ILoginService for "LOGIN_TYPE_FACEBOOK" with FacebookLoginService, platform "all"
    // TODO(store): IPurchaseService with PlayStoreAndroidPurchaseService
}

} // namespace cardora
