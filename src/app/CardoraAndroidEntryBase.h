#pragma once

#include "framework/entry/PlatformEntryBase.h"

namespace cardora {

/// What all Android editions share: the device service, the modules, the game root and the first screen.
class CardoraAndroidEntryBase : public PlatformEntryBase {
public:
    void onScreenNavigatorReady(ScreenNavigator& navigator) override;

protected:
    void onRegisterServiceProvider() override;
    void onRegisterModules(ModuleManager& manager) override;
    [[nodiscard]] Ref<GameBase> createGameRoot() override;
};

} // namespace cardora
