#include "app/CardoraGame.h"

#include "app/Registrations.h"
#include "framework/localization/Localization.h"
#include "framework/service/ILocalFileStorageService.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"
#include "platform/widgets/ScreenNavigator.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr auto SCREEN_FADE = 0.5s;

} // namespace

void CardoraGame::initialize(ScreenNavigator& navigator) {
    // TODO(join): the theme
    // TODO(join): the fonts
    // TODO(join): the default text renderer
    registerScreens(navigator);
    navigator.setFadeDuration(SCREEN_FADE);
    registerPopUps();
}

void CardoraGame::afterInitialize(ScreenNavigator& navigator) {
    navigator.transitionStarted.add(&SoundManager::playSwitchPageSound);
}

} // namespace cardora
