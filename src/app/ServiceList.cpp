#include "app/Registrations.h"

namespace cardora {

void registerEditionServices() {
    // TODO(login): ILoginService for "LOGIN_TYPE_GUEST" with GuestLoginService, platform "all"
    // TODO(login): ILoginService for "LOGIN_TYPE_VX" with MirrunLoginService, platform "all"
    // TODO(login): ILoginService for "LOGIN_TYPE_FACEBOOK" with FacebookLoginService, platform "all"
    // TODO(store): IPurchaseService with PlayStoreAndroidPurchaseService
}

} // namespace cardora
