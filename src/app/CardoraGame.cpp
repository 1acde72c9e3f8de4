/*
 * Sets up the game's look and its windows in two steps: initialize installs theme, fonts, text
 * renderer, screens and pop-ups, and afterInitialize ties the page sound to screen transitions.
 */
#include "app/CardoraGame.h"

#include "app/Registrations.h"
#include "framework/localization/Localization.h"
#include "framework/service/ILocalFileStorageService.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"
#include "platform/text/BitmapFont.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScreenNavigator.h"
#include "util/TextFormatManager.h"
#include "util/ZoruraZezedTheme.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr auto SCREEN_FADE = 0.5s;

void registerFont(const QString& name, const QString& picture, const QString& description) {
    // The picture must be found in main-texture, as the result is dereferenced at once.
    const QImage sheet = assets().getTexture(picture, "main-texture")->source();
    BitmapFont::add(name,
                    make<BitmapFont>(sheet, localFileStorageService().syncReadXmlFromLocalFile(description)));
}

void registerFonts() {
    // Only the title font depends on the language: a locale id of vi would read
    // font/sub_menu_text_vi.fnt, so each locale needs a description file of its own. Both fonts
    // take their picture by a fixed name.
    const QString locale = Localization::currentLocaleId();
    registerFont("SUB_MENU_TITLE_FMT", "sub_menu_title_font", "font/sub_menu_text_" + locale + ".fnt");
    registerFont("NUMBER_FONT", "common-number-font", "font/number-font.fnt");
}

} // namespace

void CardoraGame::initialize(ScreenNavigator& navigator) {
    ZoruraZezedTheme::install();
    registerFonts();
    Label::setDefaultRendererFactory(textStyles().defaultRendererFactory());
    registerScreens(navigator);
    navigator.setFadeDuration(SCREEN_FADE);
    registerPopUps();
}

void CardoraGame::afterInitialize(ScreenNavigator& navigator) {
    navigator.transitionStarted.add(&SoundManager::playSwitchPageSound);
}

} // namespace cardora
