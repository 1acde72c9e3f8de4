/*
 * Fills in the start-up hooks of PlatformEntryBase, each with a single call.
 */
#include "app/CardoraAndroidEntryBase.h"

#include "app/CardoraGame.h"
#include "app/Registrations.h"
#include "app/device/CommonAndroidNativeServiceProvider.h"
#include "domain/ScreenNames.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/ServiceLocator.h"
#include "platform/widgets/ScreenNavigator.h"

namespace cardora {

void CardoraAndroidEntryBase::onScreenNavigatorReady(ScreenNavigator& navigator) {
    navigator.showScreen(ScreenNames::LOGIN_PAGE);
}

// CardoraAndroidPlayStoreVNSelka overrides this and calls it first, so the common service is
// registered before the edition's own services and the install report. An override that leaves out
// that call loses the common service.
void CardoraAndroidEntryBase::onRegisterServiceProvider() {
    ServiceLocator::registerServiceProvider<ICommonNativeService>(make<CommonAndroidNativeServiceProvider>());
}

void CardoraAndroidEntryBase::onRegisterModules(ModuleManager& manager) {
    registerModules(manager);
}

Ref<GameBase> CardoraAndroidEntryBase::createGameRoot() {
    return make<CardoraGame>();
}

} // namespace cardora
