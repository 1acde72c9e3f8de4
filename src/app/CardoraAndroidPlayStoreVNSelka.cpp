#include "app/CardoraAndroidPlayStoreVNSelka.h"

#include "app/Registrations.h"
#include "framework/RuntimeInfo.h"
#include "framework/support/Logger.h"
#include "platform/device/vendor/AttributionExtension.h"

namespace cardora {

namespace {

// Start-up goes on whether or not the extension is there and takes the calls.
void reportInstall() {
    auto* attribution = findExtension<AttributionExtension>();
    if (attribution && attribution->setDeveloperKey(runtimeInfo().getConfigText("AttributionDeveloperKey")))
        attribution->sendTracking();
    else
        Logger::getLogger("CardoraAndroidPlayStoreVNSelka").error("the install was not reported");
}

} // namespace

void CardoraAndroidPlayStoreVNSelka::onRegisterServiceProvider() {
    CardoraAndroidEntryBase::onRegisterServiceProvider();
    registerEditionServices();
    reportInstall();
}

} // namespace cardora
