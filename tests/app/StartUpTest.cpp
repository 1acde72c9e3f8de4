/*
 * Starts the application on a test stage and follows it from the loading bar to the first screen
 * and on between screens. The cold start goes through launchGame, while the other cases start a
 * BareEntry, whose blank pages carry the real screen ids and transitions. Each case moves time
 * forward with advance or the waitFor calls and then checks what the run has left behind: events,
 * the active screen, sounds and calls to the extensions.
 */
#include "app/CardoraAndroidEntryBase.h"
#include "app/LaunchGame.h"
#include "app/ScreenTransitions.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/FrameworkGlobal.h"
#include "framework/entry/StartupLoadingNew.h"
#include "platform/core/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/AttributionExtension.h"
#include "platform/storage/Files.h"
#include "platform/widgets/Screen.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/StageTest.h"
#include "util/sound/Sounds.h"

namespace cardora {
namespace {

using StartUpTest = StageTest;

/// The game's entry with no modules and with blank pages.
class BareEntry : public CardoraAndroidEntryBase {
    void onRegisterModules(ModuleManager&) override {}

    void onScreenNavigatorReady(ScreenNavigator& navigator) override {
        for (const QString id : {ScreenNames::LOGIN_PAGE, ScreenNames::GAME_ROOM, ScreenNames::MTTHall})
            navigator.addScreen(id, make<Screen>(), transitionsFrom(id));
        // The base handler runs last, when the pages it may navigate to are already known by their
        // ids.
        CardoraAndroidEntryBase::onScreenNavigatorReady(navigator);
    }
};

TEST_F(StartUpTest, AColdStartRunsTheBarToItsEnd) {
    QStringList events;
    context().addEventListener(FrameworkEventTypes::ASSETS_COMPLETE, {this, [&] { events << "assets"; }});
    context().addEventListener(FrameworkEventTypes::INITIALIZE_COMPLETE, {this, [&] { events << "ready"; }});
    launchGame();
    EXPECT_EQ(FrameLoop::instance().frameRate(), 52);
    EXPECT_EQ(FrameworkGlobal::screenNavigator(), nullptr);
    // The handle is taken while the bar is on the stage, because its progress is read again after
    // the bar has gone.
    const auto bar = find<StartupLoadingNew>();

    advance(1s);
    EXPECT_EQ(events.join(' '), "assets");
    shot("app/start-up");
    waitFor(text("99%"), 2500ms);
    waitForNo(exactly(bar), 200ms);
    advance(1s);
    EXPECT_EQ(bar->progress(), 1);
    // The joined text checks the order too, and that each event came once.
    EXPECT_EQ(events.join(' '), "assets ready");

    const auto& attribution = extension<AttributionExtension>();
    EXPECT_EQ(attribution.callsOf("setDeveloperKey").at(0).at(0).toString().size(), 22);
    EXPECT_EQ(attribution.callsOf("sendTracking").size(), 1u);
}

TEST_F(StartUpTest, TheLoginPageComesFirstAndOnlyAScreensOwnEventsLeadOn) {
    using namespace ScreenNavEventNames;
    extension<AttributionExtension>().setMode(VendorExtension::Mode::Absent);
    BareEntry entry;
    entry.start();
    waitForNo(ofType<StartupLoadingNew>());
    const ScreenNavigator& navigator = *FrameworkGlobal::screenNavigator();
    EXPECT_EQ(navigator.activeScreenID(), "loginPage");

    // Each step pairs an event with the screen expected afterwards. The first and third belong to
    // no route of the screen they are sent from, so that screen stays.
    const std::pair<Event<>, QString> steps[] = {
        {GAME_ROOM_2_MTT_PAGE, "loginPage"},
        {LOGIN_PAGE_2_GAME_ROOM, "gameRoom"},
        {GAME_ROOM_2_MATCH_HALL, "gameRoom"},
        {GAME_ROOM_2_MTT_PAGE, "MTTHall"},
    };
    for (const auto& [event, screenId] : steps) {
        navigator.activeScreen()->dispatchEventWith(event);
        EXPECT_EQ(navigator.activeScreenID(), screenId);
    }
    // Two of the four steps change the screen, and only those play the sound.
    EXPECT_EQ(sounds().count(Sounds::SwitchPage.name), 2);

    // The fade stands still while the application is in the background.
    device().deactivated.emit();
    advance(1s);
    EXPECT_TRUE(navigator.isTransitioning());
    device().activated.emit();
    advance(1s);
    EXPECT_FALSE(navigator.isTransitioning());
}

TEST_F(StartUpTest, StartsWithoutAConfiguredFrameRate) {
    Files::write("config.xml", "<game_config><default_language>vn_VN_selka</default_language></game_config>");
    // The variable must be set before the entry starts. The file it names has a language but no
    // frame rate.
    qputenv("CARDORA_CONFIG", Files::locate("config.xml")->toUtf8());
    BareEntry entry;
    entry.start();
    waitForNo(ofType<StartupLoadingNew>());
}

} // namespace
} // namespace cardora
