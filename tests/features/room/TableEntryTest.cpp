/*
 * Follows the ways to a table, which are a search from a hall, a retry, a login refusal, a double
 * login and a match prompt, and checks where the player ends up. The request data in the model
 * records the table wanted and the screen the player came from, the navigator tells which screen
 * is active, and the journal tells how often the server was asked. Dialogs are answered as a
 * player would answer them, with `CONFIRM` or `CLOSE`, and that answer steers the rest of the
 * flow.
 */
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/MatchEntry.h"
#include "domain/room/BringGroup.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "framework/FrameworkGlobal.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "protocol/CommonFunction.h"
#include "tests/protocol/RoomTest.h"

namespace cardora {

using namespace CommandEventNames;
using devserver::Link;
using TableEntryTest = RoomTest;

namespace {

// Looks the data up on each call, so a test sees the current request even if an entry has put a
// new object into the model. The data must be present, as the pointer is not checked.
RequestLoginData& request() {
    return *model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
}

} // namespace

TEST_F(TableEntryTest, PlayNowAsksForATableAndThenLeavesAnyHall) {
    using namespace ScreenNames;
    // Two halls have no origin of their own and count as the main page.
    const std::pair<QString, RequestLoginData::Origin> origins[] = {
        {MAIN_PAGE, RequestLoginData::MAIN_PAGE},
        {NORMAL_HALL, RequestLoginData::NORMAL_HALL},
        {KNOCKOUT_HALL, RequestLoginData::MAIN_PAGE},
        {MTTHall, RequestLoginData::MAIN_PAGE},
    };
    for (const auto& [screen, origin] : origins) {
        showScreen(screen);
        CommonFunction::playNow();
        EXPECT_EQ(request().enterFrom, origin);
        // The hall must still be showing here. It is left after the table has been found, a few
        // frames later.
        EXPECT_EQ(CommonFunction::activeScreenId(), screen);
        frames(3);
        EXPECT_EQ(CommonFunction::activeScreenId(), GAME_ROOM) << screen.toStdString();
    }

    bool tableWasAsked = false;
    // With this handler set, the call goes to the table and does not start a search: the number of
    // requests stays at the four made from the screens above.
    CommonFunction::setTablePlayNow({this, [&] { tableWasAsked = true; }});
    CommonFunction::playNow();
    EXPECT_TRUE(tableWasAsked);
    EXPECT_EQ(requests("table/quickIn"), 4);
    EXPECT_FALSE(server.journal().last("table/quickIn").has("field"));
}

TEST_F(TableEntryTest, ARetryRepeatsTheSearchThatFailed) {
    // Four ways for a search to fail: refused, unreadable, unanswered, and answered without a
    // table. They have to end in the same dialog.
    server.on("table/quickIn").refuse().once();
    server.on("table/quickIn").rubbish().once();
    server.on("table/quickIn").silence().once();
    server.on("table/quickIn").reply("{}").once();
    context().dispatchEventWith(REQUEST_BRING_GROUPS_ENTER_ROOM,
                                {.group = {.sb = 50'000, .field = 2, .flag = 1}});
    for (int failure = 0; failure < 4; ++failure)
        answer("COMMON.CONNECT_ROOM_FAIL", DialogCallback::CONFIRM);
    waitForSnapshot();

    // The first search and one for each of the four confirmed retries.
    EXPECT_EQ(requests("table/quickIn"), 5);
    const auto search = server.journal().last("table/quickIn");
    // The last retry still carries the blind, field and flag of the original event.
    EXPECT_EQ(search.text("sb") + ' ' + search.text("field") + ' ' + search.text("flag"), "50000 2 1");
    EXPECT_EQ(request().enterFrom, RequestLoginData::NORMAL_HALL);
}

TEST_F(TableEntryTest, ARefusalOrAFailedRenewalSaysWhyAndLeaves) {
    const std::tuple<int, const char*, const char*> refusals[] = {
        {0x9002, "", "COMMON.USER_FORBIDDEN"},      {0x9008, "", "ROOM.LEAVE_TABLE_CONFIRM"},
        {0x9009, "", "ROOM.AGAIN_ENTER_ROOM_FAIL"}, {0x810A, "", "COMMON.CONNECT_ROOM_FAIL"},
        {0x9001, "", "COMMON.CONNECT_ROOM_FAIL"},   {0x9005, R"({"ret":-1})", "COMMON.CONNECT_ROOM_FAIL"},
        {0x810B, "", "COMMON.ROOM_CLOSED"},
    };
    // Each round scripts a login refusal and the reply to a key renewal, then expects the matching
    // message. Closing it must lead out of the room.
    for (const auto& [code, renewal, message] : refusals) {
        server.on(Link::Room, devserver::LINK_LOGIN).refuse(code);
        server.on("user/setmtkey").reply(renewal);
        playNow();
        answer(message, DialogCallback::CLOSE);
        // Long enough for a late repeat to show itself: there must be one leave event and no
        // further dialog.
        advance(11s);
        EXPECT_EQ(log.take("ROOM_PASSIVE"), "ROOM_PASSIVE_LEAVE_ROOM 0") << code;
        EXPECT_TRUE(log.dialogs.empty()) << code;
    }
    // Seven refusals cause just two renewal requests, so most codes go straight to their message.
    EXPECT_EQ(requests("user/setmtkey"), 2);
}

TEST_F(TableEntryTest, ADoubleLoginIsTakenBackOrEndsInALogout) {
    // Refuses one login alone, so confirming the dialog can log in again and reach the table.
    server.on(Link::Room, devserver::LINK_LOGIN).refuse(0x9006).once();
    playNow();
    answer("COMMON.DOUBLE_LOGIN_ERROR", DialogCallback::CONFIRM);
    waitForSnapshot();

    (void)receive(ROOM, "2002 9003");
    answer("COMMON.DOUBLE_LOGIN_ERROR", DialogCallback::CLOSE);
    // The logout comes in two steps. By 900 ms the room is left and both links are down, and the
    // event for the double login follows within the next 200 ms.
    advance(900ms);
    EXPECT_EQ(log.take(), "ROOM_PASSIVE_LEAVE_ROOM 0");
    EXPECT_FALSE(server.isConnected(Link::Room) || server.isConnected(Link::Broadcast));
    advance(200ms);
    EXPECT_EQ(log.take(), "ROOM_DOUBLE_LOGIN_ERROR");
}

TEST_F(TableEntryTest, EachMatchPromptLeadsToItsOwnTable) {
    const auto prompt = [this](const QString& host) {
        return receive(LABA, R"(1003 ME 00001008 '{"time":"20:00","port":9,"ip":")" + host + "\"}'");
    };
    showScreen(ScreenNames::NORMAL_HALL);
    prompt("first");
    prompt("second");
    // Answers the older of two open prompts. Its callback must hold its own match, or the later
    // prompt would send the player to `second`.
    log.dialogs.at(0).callback(DialogCallback::CONFIRM);
    EXPECT_EQ(CommonFunction::activeScreenId(), ScreenNames::GAME_ROOM);
    EXPECT_EQ(request().ip, "first");
    EXPECT_EQ(request().enterFrom, RequestLoginData::NORMAL_HALL);

    // At a cash table the table asks, after the hand or at once to one who sits out or watches.
    const auto askedAtTheTable = [] {
        // Throws if the model holds the other kind of tournament data, so a wrong type fails the
        // test as well.
        return std::get<Ref<MatchEntry>>(model().getData(ModelKeys::ROOM_TOURNAMENT_DATA))->ip;
    };
    EXPECT_EQ(prompt("while sitting out"), "");
    EXPECT_EQ(askedAtTheTable(), "while sitting out");
    supplySelfInGame([] { return true; });
    prompt("in a hand");
    EXPECT_EQ(askedAtTheTable(), "in a hand");

    // A match's table is not left for another match.
    model().setData(ModelKeys::ROOM_LOGIN_SUCC_DATA,
                    make<LoginSuccData>(LoginSuccData{.roomType = LoginSuccData::ROOM_TYPE_KNOCKOUT}));
    (void)log.take();
    // Nothing is asked, and the stored match stays the one from the check before.
    EXPECT_EQ(prompt("at a match"), "");
    EXPECT_EQ(askedAtTheTable(), "in a hand");
}

} // namespace cardora
