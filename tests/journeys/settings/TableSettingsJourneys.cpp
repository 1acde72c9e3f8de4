/*
 * Follows a setting from the place where it is changed to the place where it takes effect. Each
 * journey makes its change through the table's quick panel, the pop-up or the cookies, then checks
 * the stored value, the recorded vibrations and sounds, or the screen. Panel and pop-up hold the
 * same widget types, so a tap on a slider or switch first narrows its query to one of them.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "features/settings/SettingPopUp.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/service/ICookieService.h"
#include "platform/device/vendor/VibrationExtension.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ToggleSwitch.h"
#include "protocol/CommonFunction.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

const Query SETTINGS = ofType<SettingPopUp>();

class TableSettings : public TableJourney {
protected:
    void openSettings() {
        context().dispatchEventWith(CommandEventNames::OPEN_SETTING_POP_UP);
        waitFor(SETTINGS);
        advance(500ms);
    }

    [[nodiscard]] static auto vibrations() { return extension<VibrationExtension>().callsOf("vibrate"); }
};

} // namespace

TEST_F(TableSettings, TheQuickSettingsChangesShowAtTheNextOpeningSilently) {
    sitAt();
    pressBack();
    waitFor(ofType<QuickSettingPanel>());
    advance(500ms);
    const auto switches = findAll(ofType<ToggleSwitch>().within(ofType<QuickSettingPanel>()));
    // The panel's last switch is checked further down as the pop-up's second, at index 1.
    tap(exactly(switches.back()));
    const QRectF track = find(ofType<Slider>().within(ofType<QuickSettingPanel>()))->stageBounds();
    tapAt({track.left() + track.width() * 0.3, track.center().y()});
    // A tap at 0.3 of the track may land a few steps off 30, so the stored number is kept and the
    // pop-up's slider must match it exactly.
    const int volume = cookieService().readInteger(CookieKeys::VOLUMN);
    EXPECT_NEAR(volume, 30, 5);
    EXPECT_EQ(vibrations().size(), 1);
    tap(textOf("ROOM.RETURN_HALL"));
    advance(500ms);
    if (sees(textOf("COMMON.CONFIRM")))
        tap(textOf("COMMON.CONFIRM"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    advance(1s);
    pressBack();
    advance(500ms);

    openSettings();
    EXPECT_TRUE(refCast<ToggleSwitch>(findAll(ofType<ToggleSwitch>().within(SETTINGS)).at(1))->isSelected());
    EXPECT_EQ(find<Slider>()->value(), volume);
    // Still the one vibration from the table: filling the pop-up with the stored values must not
    // count as a change by the player.
    EXPECT_EQ(vibrations().size(), 1);
    shot("settings/after-the-table");
}

TEST_F(TableSettings, WithNoVolumeAHandAtTheTableIsSilent) {
    enterLobby();
    openSettings();
    const QRectF track = find(ofType<Slider>().within(SETTINGS))->stageBounds();
    tapAt({track.left() + 1, track.center().y()});
    // The default of -1 tells a stored 0 from a volume that was never written.
    EXPECT_EQ(cookieService().readInteger(CookieKeys::VOLUMN, -1), 0);
    pressBack();
    advance(500ms);

    // Drops what the lobby and the pop-up played, so that only sounds from the table count.
    sounds().clear();
    sitAt();
    act(Move::allIn());
    waitUntil([this] { return isHandOver(); }, "the hand's end");
    EXPECT_TRUE(sounds().played.empty()) << sounds().names().join(", ").toStdString();
}

TEST_F(TableSettings, WithoutAutomaticSittingATableChosenOffersTheQuickSeat) {
    stageTable({});
    enterLobby();
    cookieService().writeBoolean(CookieKeys::AUTO_SIT_DOWN, false);
    CommonFunction::gotoScreen(ScreenNames::GAME_ROOM);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM, {.playNow = false});
    waitForTable();
    // Leaves time for an automatic sitting to happen, as the check for an empty seat would
    // otherwise pass too early.
    advance(2s);
    EXPECT_FALSE(SeatManager::selfInSeat());
    EXPECT_TRUE(sees(picture("room-quick-sit-icon")));
    shot("settings/quick-seat-offered");
}

} // namespace cardora
