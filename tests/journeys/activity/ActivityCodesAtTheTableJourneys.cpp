/*
 * Presses activity buttons at a poker table and checks where their codes take the player. Each
 * test seats the player, scripts a list with a single activity of the wanted code and presses its
 * button through press(). The outcome is read from three places: the active screen, the landing
 * stored in the room's login data, and the hall tabs announced by command events. Those
 * announcements collect in one list, so comparing the whole list also shows that no other tab was
 * announced.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/RequestLoginData.h"
#include "features/activity/centre/ActivityNewestPopupPage.h"
#include "features/activity/centre/NewestContent.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "tests/support/TableJourney.h"
#include "ui/popups/Dialog.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

class ActivityCodesAtTheTable : public TableJourney {
public:
    // Holds the announcements in the order they came. A test that checks a second departure has to
    // clear it first.
    QStringList heard;

    ActivityCodesAtTheTable() {
        context().addEventListener(CommandEventNames::PREPARE_SET_NORMAL_HALL_TAB_INDEX,
                                   {this, [this](int tab) { heard << QString("cash tab %1").arg(tab); }});
        context().addEventListener(
            CommandEventNames::PREPARE_SET_MATCH_HALL_TAB_INDEX,
            {this, [this](int tab) { heard << QString("tournament tab %1").arg(tab); }});
    }

    /// Opens the centre at one activity whose button has that code, and presses it.
    void press(int code) {
        // The activity has a code but no address, so the code alone decides what the button does.
        const Value activity = Value::object({{"actid", 5},
                                              {"title", "Sự kiện bàn"},
                                              {"button", 1},
                                              {"button_code", code},
                                              {"button_cont", "Tham gia"}});
        server.on("act/list").reply(Value::array({activity}).toJson()).once();
        context().dispatchEventWith(UIEventNames::SHOW_ACT_NEWEST, 0);
        // Gives the list time to arrive; the button does not exist before that.
        advance(1s);
        tap(text("Tham gia").within(ofType<NewestContent>()));
        advance(0.5s);
    }

    // Tells which hall the player is bound for, which can be read while the table is still on
    // screen.
    [[nodiscard]] static RequestLoginData::Origin landing() {
        return model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA)->enterFrom;
    }
};

} // namespace

TEST_F(ActivityCodesAtTheTable, TheSeniorHallCodeLeavesAtOnceOutsideAHandAndAfterItInOne) {
    // Without opponents no hand is under way, so the code leaves the table without asking.
    sitAt({.opponents = {}});
    press(5);
    waitForScreen(ScreenNames::NORMAL_HALL);
    EXPECT_EQ(heard, QStringList{"cash tab 2"});
    shot("activity/code-5-hall");

    sitAt();
    // The player has to be in a running hand for the question to come up.
    waitForOwnTurn();
    heard.clear();
    press(5);
    waitFor(textOf("ROOM.ROOM_ACTIVITY_JOIN_TIPS"));
    shot("activity/code-5-asks");
    answer("ROOM.ROOM_ACTIVITY_JOIN_TIPS");
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM) << "the hand is played out first";
    // The destination is already stored although the screen has not changed; the end of the hand
    // then carries it out.
    EXPECT_EQ(landing(), RequestLoginData::NORMAL_HALL);
    callDown();
    waitForScreen(ScreenNames::NORMAL_HALL);
    EXPECT_EQ(heard, QStringList{"cash tab 2"});
}

TEST_F(ActivityCodesAtTheTable, TheSeniorFieldCodeTipsAtASeniorTableAndTheTournamentCodeLands) {
    server.hold({.chips = 2'000'000'000});
    // The code leads to the kind of field the player already sits in, so a tip appears and the
    // table stays.
    sitAt({.rules = {.field = devserver::Field::Senior}});
    waitForOwnTurn();
    press(4);
    waitFor(textOf("ACTIVITY.ROOM_IN_ACT_ROOM_AND_JOIN_ACTIVITY_TIPS").within(ofType<TopTipView>()));
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    callDown();
    waitForGameOver();

    stageTable({.opponents = {}});
    screen().returnToHall();
    sitAt({.opponents = {}});
    // The chips outgrow this table: its offer of a bigger one is declined first.
    answer("ROOM.TO_HIGH_LEVEL_TABLE", "COMMON.CANCEL");
    press(8);
    EXPECT_EQ(landing(), RequestLoginData::MTT_HALL);
    waitForScreen(ScreenNames::MTTHall);
    // A single entry also proves that code 4 announced no tab earlier in this test.
    EXPECT_EQ(heard, QStringList{"tournament tab 0"});
    advance(1s);
    shot("activity/code-8-tournament-hall");
}

} // namespace cardora
