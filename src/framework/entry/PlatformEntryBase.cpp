/*
 * Runs the start-up in a fixed order: configuration, language, services, stage, modules, game root
 * and then the asset queue. From there, progress reports drive the loading screen. At full
 * progress the modules are initialised and `ASSETS_COMPLETE` lets the game root build its
 * navigator; `INITIALIZE_COMPLETE` follows when the bar itself has caught up.
 */
#include "framework/entry/PlatformEntryBase.h"

#include "framework/FrameworkEventTypes.h"
#include "framework/FrameworkGlobal.h"
#include "framework/RuntimeInfo.h"
#include "framework/entry/GameBase.h"
#include "framework/entry/StartupLoadingNew.h"
#include "framework/localization/LanguageLoader.h"
#include "framework/localization/Localization.h"
#include "framework/service/ICommonNativeService.h"
#include "framework/service/ICookieService.h"
#include "framework/service/ServiceLocator.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Stage.h"
#include "platform/storage/Files.h"
#include "platform/text/SystemFonts.h"

namespace cardora {

namespace {

constexpr Color STAGE_COLOR = 0x1C426A;

constexpr const char* BACKGROUNDS[] = {
    "repeat_texture/common-background.png",
    "repeat_texture/match-hall-background.png",
    "repeat_texture/new_center_background.png",
};

// Reads the configuration and a cookie, so `readConfiguration` must have run. The caches are
// dropped before the localization starts, so that it does not begin with those of another version.
void loadLanguage() {
    const RuntimeInfo& info = runtimeInfo();
    if (cookieService().readString("INSTALLED_VERSION") != info.getConfigText("version"))
        LanguageLoader::dropCaches();
    Localization::initalize(info.getConfigText("supported_languages").split(','),
                            info.getConfigText("default_language"));
}

void readConfiguration() {
    ServiceLocator::initialize();
    // A configuration that can't be read is parsed as empty bytes.
    const Xml config = Xml::parse(Files::readConfiguration().value_or(QByteArray()));
    runtimeInfo().initialize(stage().size(), device().facts.operatingSystem, config);
    // Before the configured frame rate is applied, so that the slice follows the stage's first rate.
    TaskExecutor::instance();
}

void startFramework() {
    loadLanguage();
    context().armDayPassTimer();
}

void setUpStage() {
    stage().setColor(STAGE_COLOR);
    // Without a positive configured rate the loop keeps the one it has.
    if (const int frameRate = runtimeInfo().frameRate(); frameRate > 0)
        FrameLoop::instance().setFrameRate(frameRate);
}

void followMuteSwitch() {
    if (auto* service = nativeService())
        service->silentSwitch();
}

// The mute switch may have changed while the game was in the background, so it is followed again
// on every return.
void onActivate() {
    FrameLoop::instance().setAnimationsPaused(false);
    followMuteSwitch();
}

void onDeactivate() {
    FrameLoop::instance().setAnimationsPaused(true);
}

} // namespace

void PlatformEntryBase::start() {
    // Set first, because code called further down finds the entry through `FrameworkGlobal`.
    FrameworkGlobal::_entry = this;
    device().setKeepAwake(true);
    SystemFonts::readAhead();
    readConfiguration();
    // Made before the rest starts, which its picture is read beside.
    _startupImageNew = getStartUpImageNew();
    startFramework();
    onRegisterServiceProvider();
    setUpStage();
    // The overlay keeps the loading screen apart from the game root, which goes to the bottom of
    // the stage.
    stage().overlay().addChild(_startupImageNew);
    onRegisterModules(_moduleManager);
    followMuteSwitch();

    // The root must exist before the loading starts: `GameBase` subscribes to `ASSETS_COMPLETE` in
    // its constructor and would otherwise miss it.
    stage().addChildAt(createGameRoot(), 0);
    device().activated.add(&onActivate);
    device().deactivated.add(&onDeactivate);
    loadStartUpAssets();
}

Ref<StartupLoadingNew> PlatformEntryBase::getStartUpImageNew() {
    return make<StartupLoadingNew>();
}

// Needs the scale and the current locale, so both configuration and language must be ready.
void PlatformEntryBase::loadStartUpAssets() {
    assets().setScale(runtimeInfo().layoutScale());
    assets().enqueue("locale_texture_" + Localization::currentLocaleId());
    for (const char* background : BACKGROUNDS)
        assets().enqueue(background);
    assets().loadQueue({this, &PlatformEntryBase::onProgress});
}

void PlatformEntryBase::onProgress(double ratio) {
    _startupImageNew->tweenProgress(ratio);
    if (ratio < 1)
        return;
    // The bar only moves between frames, so it cannot be full yet.
    _startupImageNew->completed.add({this, &PlatformEntryBase::progressCompleteHandler});
    // The modules come before the event, whose listeners go on to show the first screen.
    _moduleManager.initialize();
    context().dispatchEventWith(FrameworkEventTypes::ASSETS_COMPLETE);
}

void PlatformEntryBase::progressCompleteHandler() {
    // The member is emptied before the screen is disposed of, so it never refers to a disposed
    // one.
    std::exchange(_startupImageNew, nullptr)->dispose();
    assets().trimSoon();
    context().dispatchEventWith(FrameworkEventTypes::INITIALIZE_COMPLETE);
}

} // namespace cardora
