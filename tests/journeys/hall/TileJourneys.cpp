/*
 * Follows a player through the hall's primary and intermediate tabs, the panel of traced friends
 * and the quick-enter button. Most tests script the server first, then move between tabs or
 * screens, and count the requests in its journal to tell a kept reply from a new one. A scripted
 * answer without once() stays in force for later requests, so the moment at which it is set
 * decides which fetch it meets. The last test builds a single table row without any hall.
 */
#include "domain/CommandEventNames.h"
#include "features/hall/frame/QuickEnterButton.h"
#include "features/hall/friends/TraceFriendsItemRender.h"
#include "features/hall/friends/TraceFriendsPanel.h"
#include "features/hall/tiles/BringGroupsRender.h"
#include "features/hall/tiles/ListRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "platform/display/Stage.h"
#include "platform/motion/TimelineClip.h"
#include "tests/journeys/hall/HallJourney.h"
#include "ui/effects/Juhua.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

using devserver::MILLION;

const Query TILE = ofType<BringGroupsRender>();
const Query SPINNER = ofType<Juhua>();
const Query PANEL = ofType<TraceFriendsPanel>();
const Query PRIMARY_TILE = pictureStartingWith("newHallRoom_primary_bg_");
const Query INTERMEDIATE_TILE = pictureStartingWith("newHallRoom_intermediate_bg_");
const Query FRIENDS_ICON = picture("newHallRoom_friendsIcon");

class Hall : public HallJourney {
public:
    /// Leaves the player no friends but three at that table, and opens the hall and their panel.
    void traceFriendsAt(devserver::Table& table) {
        server.player().friends.clear();
        befriendAt(table, 3);
        openHall();
        // The icon shows only if the server finds friends at tables. A failed assertion returns
        // from this helper alone, and the calling test goes on.
        ASSERT_EQ(count(FRIENDS_ICON), 1);
        tap(FRIENDS_ICON);
        waitFor(PANEL);
    }

    /// Shows both fields, goes back to the main page, and returns to the intermediate tab.
    void comeBack() {
        // The hall ends on the intermediate tab with its tiles on show, and the primary field will
        // be asked for again when its tab is next opened.
        openHall();
        openTab(INTERMEDIATE);
        leaveHall();
        openHall();
    }
};

TEST_F(Hall, ATileEntersItsGroupAndLeavingReturnsToTheSameTab) {
    openHall();
    EXPECT_EQ(count(PRIMARY_TILE), 6);
    EXPECT_TRUE(sees(text("50,000,000")));
    shot("hall/primary");

    flick(at(900, 400), at(500, 400));
    advance(SETTLE);
    EXPECT_EQ(count(INTERMEDIATE_TILE), 6);
    shot("hall/intermediate");

    tap(text("40M/800M"));
    // The tile names 20 and 400 times the small blind: 2M gives 40M/800M.
    EXPECT_EQ(enteredTable().rules.smallBlind, 2 * MILLION);
    EXPECT_EQ(server.journal().last("table/quickIn").integer("field"), 3);
    EXPECT_EQ(server.journal().last("table/quickIn").integer("flag"), 1);

    leaveTable();
    EXPECT_EQ(selectedTab(), 1);
    EXPECT_EQ(count(INTERMEDIATE_TILE), 6);
}

TEST_F(Hall, TilesTellWhenTheChipsFallShortAndFollowTheBalance) {
    const Query shortfall = text("Chưa đủ chip");
    openHall();
    openTab(INTERMEDIATE);
    EXPECT_EQ(count(shortfall), 4);

    // Changes only the client's own data, so the tiles must follow the balance without a new
    // fetch.
    userData()->setMoney(200 * MILLION);
    advance(100ms);
    EXPECT_EQ(count(shortfall), 2);
    EXPECT_TRUE(sees(text("200,000,000")));
}

TEST_F(Hall, APlayerWhoIsTooRichIsKeptFromTilesAndFriendsOfThePrimaryField) {
    // About 123B, far above the primary field's limit of 2B.
    server.hold({.chips = 123'456 * MILLION});
    traceFriendsAt(tableAt(50'000, 5));
    tap(ofType<TraceFriendsItemRender>());
    waitFor(textOf("COMMON.TOO_RICH", "2B"));
    // Back closes one layer at a time: first the dialog, then the panel beneath it.
    pressBack();
    waitForNo(ofType<Dialog>());
    EXPECT_TRUE(sees(PANEL));
    pressBack();
    waitForNo(PANEL);

    tap(PRIMARY_TILE);
    advance(SETTLE);
    EXPECT_TRUE(sees(textOf("COMMON.TOO_RICH", "2B")));
    EXPECT_EQ(activeScreen(), ScreenNames::NORMAL_HALL);
    // The client refuses by itself, before a request is sent.
    EXPECT_EQ(server.journal().count("table/quickIn"), 0);
    shot("hall/too-rich");
}

TEST_F(Hall, ManyTracedFriendsScrollInAPanelThatKeepsItsSkipBarOnScreen) {
    const QStringList nicks{"Lan", "Huệ", "Cúc", "Mai", "Đào"};
    Value friends = Value::array();
    for (const QString& nick : nicks)
        friends.append(Value::object({{"uid", 70 + friends.size()},
                                      {"nick", nick},
                                      {"img", "3"},
                                      {"pc", 5},
                                      {"all", 9},
                                      {"tid", 1018},
                                      {"ip", "127.0.0.1"},
                                      {"port", 9000}}));
    // Replaces the server's own list of friends for one request. The three befriended below are
    // still needed, since they bring up the icon that opens the panel.
    server.on("table/traceFriendsInfo").reply(friends.toJson()).once();
    traceFriendsAt(tableAt(50'000, 9));
    advance(SETTLE);
    EXPECT_TRUE(QRectF(0, 0, stageWidth(), stageHeight()).contains(find<TraceFriendsPanel>()->stageBounds()));
    EXPECT_TRUE(sees(textOf("NEW_HALL.TRACE_FRIENDS_IGNORE")));
    EXPECT_FALSE(sees(text("Đào")));

    const QPointF row = centerOf(text("Cúc"));
    drag(row, row - QPointF(0, 250));
    advance(SETTLE);
    EXPECT_TRUE(sees(text("Đào"))) << "the rows below the first three scroll into view";
    shot("hall/friends-scrolled");
}

TEST_F(Hall, ATracedFriendsRowEntersThatTable) {
    devserver::Table& table = tableAt(50'000, 9);
    traceFriendsAt(table);
    advance(SETTLE);
    EXPECT_EQ(count(ofType<TraceFriendsItemRender>()), 3);
    shot("hall/friends");

    tap(text(table.seats().front()->account->nick));
    EXPECT_EQ(enteredTable().id(), table.id());
    EXPECT_FALSE(sees(PANEL));
}

TEST_F(Hall, TheSkipBarAndTheQuickButtonLetTheServerChoose) {
    traceFriendsAt(tableAt(50'000, 9));
    tap(textOf("NEW_HALL.TRACE_FRIENDS_IGNORE"));
    enteredTable();
    EXPECT_FALSE(sees(PANEL));

    leaveTable();
    tap(ofType<QuickEnterButton>());
    enteredTable();
    EXPECT_EQ(server.journal().count("table/quickIn"), 2);
    // Field 0 names no field and leaves the choice to the server, where a tile of the intermediate
    // field sends 3.
    EXPECT_EQ(server.journal().last("table/quickIn").integer("field"), 0);
}

TEST_F(Hall, TheQuickButtonLeadsBackToAnOfferedTableForTenMinutes) {
    const int tableId = tableAt(50'000, 9).id();
    openHall();
    const auto button = find<QuickEnterButton>();
    button->offerWayBack({.tid = tableId, .ip = QString(devserver::HOST), .port = devserver::ROOM_PORT});
    tap(textOf("NEW_HALL.BACK_TO_TABLE"));
    EXPECT_EQ(enteredTable().id(), tableId);

    leaveTable();
    // The ten minutes run from the offer, and the visit to the table has used up some of them, so
    // the label must change within this limit.
    waitFor(textOf("NEW_HALL.QUICK_ENTER"), 600s);
    EXPECT_FALSE(button->table());
}

TEST_F(Hall, TheTilesShineOneAfterTheOther) {
    openHall();
    advance(4500ms);
    shot("hall/effects");
    // Matches effect clips that are running at this instant, so the answer changes as time
    // advances.
    const Query shine{"a playing effect", [](const DisplayObject& object) {
                          const auto* clip = dynamic_cast<const TimelineClip*>(&object);
                          return clip && clip->isPlaying();
                      }};
    for (const auto& tile : findAll(TILE)) {
        EXPECT_TRUE(sees(shine.within(exactly(tile))));
        // One clip over all the tiles together: with the line above, it proves that the others are
        // still.
        EXPECT_EQ(count(shine.within(TILE)), 1);
        advance(1s);
    }
}

TEST_F(Hall, TracedFriendsWhoArriveAfterThePlayerLeftOpenNothing) {
    befriendAt(tableAt(50'000, 9), 1);
    server.on("table/traceFriendsInfo").delay(3s);
    openHall();
    tap(FRIENDS_ICON);
    leaveHall();
    // Outlasts the delay of three seconds, so the reply does arrive, but on the main page.
    advance(5s);
    EXPECT_FALSE(sees(PANEL));
}

TEST_F(Hall, AFieldIsFetchedAgainAfterFifteenSecondsOrASuspension) {
    openHall();
    openTab(INTERMEDIATE);
    openTab(PRIMARY);
    // One fetch for each field; the return to the primary tab uses the reply it already has.
    EXPECT_EQ(fetches(), 2);

    advance(15s);
    openTab(INTERMEDIATE);
    openTab(PRIMARY);
    EXPECT_EQ(fetches(), 4);

    suspend();
    resume();
    openTab(INTERMEDIATE);
    // The intermediate field was fetched a few seconds ago, so it is the suspension and not its
    // age that makes it outdated.
    EXPECT_EQ(fetches(), 5);
}

TEST_F(Hall, ALateReplyIsKeptForItsOwnTab) {
    openHall();
    server.on(TABLE_INFO).delay(3s);
    // Each tab change takes 1.5 s, so the reply, due after 3 s, comes in while the primary tab is
    // on show.
    openTab(INTERMEDIATE);
    openTab(PRIMARY);
    advance(2s);
    EXPECT_EQ(count(PRIMARY_TILE), 6);

    openTab(INTERMEDIATE);
    EXPECT_EQ(count(INTERMEDIATE_TILE), 6);
    // The late reply was kept, so opening its tab a second time sends nothing.
    EXPECT_EQ(fetches(), 2);
}

TEST_F(Hall, ATimeOutTakesAwayTheSpinnerAndTheOtherFieldsTiles) {
    comeBack();
    server.on(TABLE_INFO).silence().once();
    openTab(PRIMARY);
    EXPECT_TRUE(sees(SPINNER));
    shot("hall/loading");

    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(sees(SPINNER));
    // The intermediate tiles must go too, or they would stand under the primary tab and lead to
    // the wrong field.
    EXPECT_EQ(count(TILE), 0);

    openTab(INTERMEDIATE);
    openTab(PRIMARY);
    // Only one request was left unanswered, so opening the tab again asks afresh and succeeds.
    EXPECT_EQ(count(PRIMARY_TILE), 6);
}

TEST_F(Hall, RubbishLeavesNoSpinnerAndKeepsTheFieldsOwnTiles) {
    comeBack();
    leaveHall();
    server.on(TABLE_INFO).rubbish();
    openHall();
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));
    // The hall opens on the intermediate tab, whose tiles from the visit before survive the bad
    // reply. The tabs opened next must not inherit them.
    EXPECT_EQ(count(INTERMEDIATE_TILE), 6);

    for (const auto tab : {PRIMARY, SENIOR}) {
        openTab(tab);
        EXPECT_FALSE(sees(SPINNER)) << tab;
        EXPECT_EQ(count(TILE), 0) << tab;
    }

    server.restore(TABLE_INFO);
    openTab(PRIMARY);
    EXPECT_EQ(count(PRIMARY_TILE), 6);
}

TEST_F(Hall, ARequestThatATabChangeCancelsStaysSilent) {
    server.on(TABLE_INFO).silence().once();
    openHall();
    EXPECT_FALSE(sees(SPINNER));
    openTab(INTERMEDIATE);
    // Steps by the second, because a message that came and went would be missed by one long wait.
    for (int second = 0; second < 25; ++second) {
        advance(1s);
        ASSERT_FALSE(sees(textOf("COMMON.BAD_NETWORK")));
    }
    EXPECT_EQ(count(INTERMEDIATE_TILE), 6);
}

TEST_F(Hall, ArrivingOnTheSeniorTabFetchesOnlyThatAndLeavesTheTilesUsable) {
    enterLobby();
    // Must come before the hall opens, so that the first tab it shows, and the only one it
    // fetches, is the senior one.
    context().dispatchEventWith(CommandEventNames::PREPARE_SET_NORMAL_HALL_TAB_INDEX, 2);
    openHall();
    EXPECT_EQ(fetches(), 1);
    EXPECT_EQ(server.journal().last(TABLE_INFO).integer("field"), 4);

    openTab(PRIMARY);
    EXPECT_EQ(count(PRIMARY_TILE), 6);
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);
}

// The tab bar names the first tab only once its marker has slid there, while the hall may be fading out
// behind the login page: a request then goes without keys, and its refusal ends a login that has gone.
TEST_F(Hall, ALogoutAsTheHallArrivesAsksForNothingAndLeavesTheLoginPageFree) {
    enterLobby();
    advance(SETTLE);
    tap(picture("main_normalgame_btn_icon"));
    // Waits only until the hall is the active screen. waitForHall() would let it settle, and the
    // moment that this test is about would be past.
    waitUntil([this] { return activeScreen() == ScreenNames::NORMAL_HALL; }, "the hall");
    const int fetchesBefore = fetches();
    logOut();
    advance(SETTLE);
    EXPECT_EQ(fetches(), fetchesBefore);
    EXPECT_FALSE(sees(ofType<Dialog>()));

    logIn();
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
}

TEST_F(Hall, ATableRowShowsItsKindStyleAndOccupancy) {
    launch();
    const auto row = stage().add<ListRender>();
    const Stakes stakes{200'000, 4 * MILLION, 10'000, 20'000};

    // The stakes list the buy-in range before the blinds, while the row writes the blinds first.
    row->setData(
        {.tid = 1207, .stakes = stakes, .all = 9, .pc = 9, .flag = RoomFlag::DABI_QUICK, .style = 3});
    advance(100ms);
    EXPECT_EQ(textsIn(exactly(row)), QStringList({"1207", "$10K/$20K", "$200K/$4M", "9 / 9"}));
    for (const auto name : {"room-flag-2", "room-top9-icon", "hall-progressbar-yellow-fill"})
        EXPECT_TRUE(sees(picture(name))) << name;
    shot("hall/table-row");

    // Fills the same row again, so whatever the first table showed and this one lacks must
    // disappear. Three of nine turns the bar green, where nine of nine was yellow.
    row->setData({.stakes = stakes, .all = 3, .pc = 9, .flag = RoomFlag::PRIVATE, .style = 5});
    advance(100ms);
    EXPECT_FALSE(sees(pictureStartingWith("room-").within(exactly(row))));
    EXPECT_TRUE(sees(picture("hall-progressbar-green-fill")));
}

} // namespace

} // namespace cardora
