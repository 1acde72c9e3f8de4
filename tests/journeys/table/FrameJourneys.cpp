/*
 * Plays the parts around the table: the quick settings, an icon button, the loading overlay, the
 * signal bars, the timed offer and the dialogs met on the way. The tests act by touch, by events
 * sent through the context or by values set in the model, then read the stage, the cookies and the
 * server's journal. Time moves through the fixture's advance, frames and wait calls, so an
 * expected value depends on the waits before it.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/Dealer.h"
#include "domain/room/GameOverData.h"
#include "features/table/frame/SignalLabel.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/ToggleSwitch.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"
#include "ui/loading/LabelLoading.h"
#include "ui/popups/Dialog.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

class TableFrames : public TableJourney {};

} // namespace

TEST_F(TableFrames, TheQuickSettingsEditTheStoredSettings) {
    sitAt({.opponents = {}});
    pressBack();
    advance(400ms);
    const QRectF slider = find<Slider>()->stageBounds();
    // The drag ends 20 past the slider's left edge, so the value must stop at the lower bound, 0.
    drag(slider.center(), {slider.left() - 20, slider.center().y()});
    // The fallback of -1 keeps a volume that was never stored from passing as 0.
    EXPECT_EQ(cookieService().readInteger(CookieKeys::VOLUMN, -1), 0);
    EXPECT_EQ(SoundManager::soundTransform(), 0);
    for (const auto& toggle : findAll(ofType<ToggleSwitch>()))
        tap(exactly(toggle));
    EXPECT_FALSE(cookieService().readBoolean(CookieKeys::VOICE_SWITCH, true));
    EXPECT_TRUE(cookieService().readBoolean(CookieKeys::SHOCK_SWITCH));

    pressBack();
    EXPECT_FALSE(sees(ofType<QuickSettingPanel>()));
    // The cookie changes while the panel is closed, so the reopened slider shows 60 only if it
    // reads the store again.
    cookieService().writeInteger(CookieKeys::VOLUMN, 60);
    pressBack();
    advance(400ms);
    EXPECT_EQ(find<Slider>()->value(), 60);
    EXPECT_EQ(SoundManager::soundTransform(), 0) << "showing a setting is no change of it";
    shot("table/quick-settings");

    int reviews = 0;
    context().addEventListener(CommandEventNames::OPEN_GAME_REVIEW_POP_UP, {this, [&] { ++reviews; }});
    tap(textOf("ROOM.GAME_REVIEW_POP_UP_TITLE"));
    EXPECT_EQ(reviews, 1);
    EXPECT_FALSE(sees(ofType<QuickSettingPanel>()));
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
}

TEST_F(TableFrames, AnIconButtonForgivesASmallSlipOnly) {
    int taps = 0;
    sitAt({.opponents = {}});
    context().addEventListener(UIEventNames::SHOW_ROOM_TASK, {this, [&] { ++taps; }});
    const QRectF button = find(picture("room-head-icon-task"))->stageBounds();
    // The finger is back at the centre before each release, so the farthest point of the press
    // decides. The slip of 6 raises the count to 1, and the slip of 12 leaves it there.
    for (const double slip : {6, 12}) {
        press(button.center());
        moveTo({button.center().x(), button.bottom() + layoutScale(slip)});
        moveTo(button.center());
        release();
        EXPECT_EQ(taps, 1);
    }
}

// Each entering and leaving shows the next tip; the dots vanish from the outside in and come back, and a row
// taken off the stage starts again whole.
TEST_F(TableFrames, TheLoadingOverlayMovesItsTipOnAndItsDotsInAndOut) {
    enterLobby();
    const QStringList tips = Localization::getStringArray("COMMON.TIPS_TEXT_ARR");
    ASSERT_GE(tips.size(), 2);
    const auto overlay = make<LabelLoading>();
    stage().addChild(overlay);
    // Finds the tip by comparing the overlay's text with each localized tip, and gives -1 if none
    // is shown.
    const auto shownTip = [&] {
        for (int index = 0; index < tips.size(); ++index) {
            if (sees(textOf("COMMON.SMALL_TIPS", tips[index]).within(exactly(overlay))))
                return index;
        }
        return -1;
    };
    overlay->enterRoom();
    const int first = shownTip();
    ASSERT_GE(first, 0);
    overlay->leaveRoom();
    EXPECT_TRUE(sees(textOf("ROOM.LEAVE_GAME").within(exactly(overlay))));
    EXPECT_EQ(shownTip(), (first + 1) % tips.size());
    overlay->loginGame();
    EXPECT_EQ(shownTip(), (first + 1) % tips.size()) << "the login line keeps the tip";

    // What the row shows after each of its changes, for as long as that takes.
    const Query dots = picture("room-label-loading-dot").within(exactly(overlay));
    const auto watchDots = [&](Duration time) {
        // Starting with the present count gives back() a value to compare with from the first
        // frame on.
        std::vector<int> shown{count(dots)};
        for (const auto end = Clock::now() + time; Clock::now() < end;) {
            frames(1);
            if (count(dots) != shown.back())
                shown.push_back(count(dots));
        }
        // The starting count is dropped, so an empty result means that the row did not change.
        return std::vector(shown.begin() + 1, shown.end());
    };
    EXPECT_EQ(count(dots), 11);
    EXPECT_EQ(watchDots(2050ms), (std::vector{9, 7, 5, 3, 1, 3, 5, 7, 9, 11}));
    // This stops halfway through a cycle with 5 dots up, so the 11 seen after the row returns can
    // come only from a restart.
    EXPECT_EQ(watchDots(1450ms), (std::vector{9, 7, 5, 3, 1, 3, 5}));
    overlay->removeFromParent();
    stage().addChild(overlay);
    EXPECT_EQ(count(dots), 11);
    EXPECT_EQ(watchDots(300ms), std::vector<int>{}) << "showing from the middle changes nothing";
    EXPECT_EQ(watchDots(200ms), std::vector<int>{9}) << "then the outermost pair hides";
}

TEST_F(TableFrames, TheSignalLosesABarAtEachStepOfTheDelay) {
    sitAt({.opponents = {}});
    // Four pairs sit on a step or just below it: 199 keeps five bars and 200 loses one. A delay of
    // 0 does not count as the fastest link; it shows two bars, as the 1199 before it did.
    for (const auto& [delay, bars] : {std::pair{199, 5}, {200, 4}, {699, 3}, {1199, 2}, {0, 2}, {3000, 1}}) {
        context().dispatchEventWith(UIEventNames::ROOM_NETWORK_SIGNAL, delay);
        EXPECT_EQ(count(ofType<Quad>().within(ofType<SignalLabel>())), bars) << delay;
    }
}

TEST_F(TableFrames, TheCashButtonCountsAnOfferDownAndTheDealerSpeaks) {
    enterLobby();
    // 3725 seconds are 01:02:05, so the 01:01:55 awaited below comes ten seconds into the
    // countdown. The reply serves one request, which leaves the next one to the reply set further
    // down.
    server.on("break/getInfo").reply(Value::parse(R"({"ret":1,"info":{"expire":3725}})")).once();
    sitAt({.opponents = {}});
    advance(8s);
    model().setData(ModelKeys::STORE_DISCOUNT, 30);
    context().dispatchEventWith(UIEventNames::SHOW_DEALER_ACTION,
                                {.userName = "An", .seatUid = userData()->uid(), .textIndex = 0});
    waitFor(text("01:01:55"));
    EXPECT_TRUE(sees(text(Localization::getArrayText("ROOM.DEALER_SPEEK_ARRAY", 0, "An"))));
    EXPECT_EQ(sounds().count("woman/20"), 1);
    EXPECT_TRUE(sees(text("+30%")));
    shot("table/offer-and-dealer");

    server.on("break/getInfo").reply(Value::parse(R"({"ret":1,"info":{"expire":2}})"));
    // The event makes the table ask for the offer again, and the two seconds in the new reply
    // replace the long countdown.
    context().dispatchEventWith(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC);
    waitFor(text("00:00:01"));
    advance(1100ms);
    EXPECT_FALSE(sees(picture("user-crash-time-small-background")));
}

TEST_F(TableFrames, TheAnteAndHigherStakesAreEachBroughtUpOnce) {
    const Staging anteTable{.rules = {.flag = 6}};
    // The limits travel with the login, so they must be set before sitAt logs the player in.
    server.nextLogin("tableLimit1", 1'000'000);
    server.nextLogin("tableLimit2", 900'000'000);
    sitAt(anteTable);
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_RULE_DA_BI", "500K")));
    tap(textOf("COMMON.CONFIRM"));
    callDown();
    // The next table is staged before the answer, because accepting the dialog leads straight to a
    // second quickIn.
    server.stage(anteTable);
    answer("ROOM.TO_HIGH_LEVEL_TABLE");
    waitForTable();

    EXPECT_EQ(server.journal().count("table/quickIn"), 2);
    // The second table has the same rules as the first, yet its ante is not announced again.
    EXPECT_FALSE(sees(ofType<Dialog>()));
    // Another finished hand gives the offer of higher stakes a new occasion, and the wait gives a
    // dialog time to appear.
    model().setData(ModelKeys::ROOM_GAME_OVER_DATA, make<GameOverData>());
    advance(3500ms);
    EXPECT_FALSE(sees(ofType<Dialog>()));
    EXPECT_EQ(cookieService().readInteger(CookieKeys::TO_HIGH_LEVEL_TABLE), 1);
}

} // namespace cardora
