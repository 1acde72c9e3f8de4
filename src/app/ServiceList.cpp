/*
 * Fills the service locator with this edition's login services and its purchase service. Each is
 * registered through a provider under its interface, so the locator is asked for the interface and
 * not for the concrete class.
 */
#include "app/Registrations.h"
#include "features/login/service/GuestLoginService.h"
#include "features/login/service/LoginServiceProvider.h"
#include "features/login/service/MirrunLoginService.h"
#include "features/social/login/FacebookLoginService.h"
#include "features/store/purchase/PlayStoreAndroidPurchaseService.h"
#include "features/store/purchase/PurchaseServiceProvider.h"
#include "framework/service/ServiceLocator.h"

namespace cardora {

namespace {

// All login services share the one interface, so the provider also carries the login type it
// stands for.
template <class Service>
void addLogin(const QString& loginType) {
    ServiceLocator::registerServiceProvider<ILoginService>(
        LoginServiceProvider::of<Service>("all", loginType));
}

} // namespace

void registerEditionServices() {
    addLogin<GuestLoginService>(LoginTypes::LOGIN_TYPE_GUEST);
    addLogin<MirrunLoginService>(LoginTypes::LOGIN_TYPE_VX);
    addLogin<FacebookLoginService>(LoginTypes::LOGIN_TYPE_FACEBOOK);
    ServiceLocator::registerServiceProvider<IPurchaseService>(
        PurchaseServiceProvider::of<PlayStoreAndroidPurchaseService>());
}

} // namespace cardora
