/*
 * Listens from its construction, which `PlatformEntryBase::start` places before the loading
 * begins, and builds the navigator once the assets are there.
 */
#include "framework/entry/GameBase.h"

#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/FrameworkGlobal.h"
#include "framework/entry/PlatformEntryBase.h"
#include "platform/widgets/ScreenNavigator.h"

namespace cardora {

GameBase::GameBase() {
    context().addEventListener(FrameworkEventTypes::ASSETS_COMPLETE, {this, &GameBase::onAssetsComplete});
}

void GameBase::onAssetsComplete() {
    const auto navigator = make<ScreenNavigator>();
    // Published before the hooks run, so that they can already reach the navigator through
    // `FrameworkGlobal`.
    FrameworkGlobal::_screenNavigator = navigator.get();
    initialize(*navigator);
    addChild(navigator);
    FrameworkGlobal::entry()->onScreenNavigatorReady(*navigator);
    afterInitialize(*navigator);
}

} // namespace cardora
