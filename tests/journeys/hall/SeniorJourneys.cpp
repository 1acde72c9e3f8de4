/*
 * Plays a visitor to the senior tab of the hall and checks which tables the list shows, where it
 * stands and when it asks the test server again. The server's tables and friends are arranged
 * before the tab opens, because the list shows what its last fetch brought. The fixture's gestures
 * wait after touching, so the checks that follow see the list at rest unless a finger is still
 * held down.
 */
#include "features/hall/senior/AdvancedFieldBringTitle.h"
#include "features/hall/senior/AdvancedFieldSingleTableRender.h"
#include "features/hall/senior/BringFastLocalTabBar.h"
#include "features/hall/senior/SeniorTableList.h"
#include "features/hall/senior/TableFlagChooseTabBar.h"
#include "framework/Layout.h"
#include "tests/journeys/hall/HallJourney.h"
#include "ui/tabs/VerticalToggleSwitch.h"

#include <set>

namespace cardora {

namespace {

using devserver::MILLION;

const Query TABLE = ofType<AdvancedFieldSingleTableRender>();
const Query FULL_TABLE = text("5/5");

class SeniorField : public HallJourney {
public:
    void openSeniorField() {
        openHall();
        openTab(SENIOR);
    }

    /// Adds empty tables of five to the lowest stake.
    void addTables(int tables) {
        for (int index = 0; index < tables; ++index)
            server.world().addTable({.smallBlind = 100 * MILLION, .field = devserver::Field::Senior});
    }

    void choose(const Query& control) {
        tap(control);
        advance(500ms);
    }

    // Leaves the finger down, so that a test can read the prompt before letGo() ends the pull.
    void pull(Duration held) {
        press(at(640, 200));
        for (const double y : {230, 300, 400})
            moveTo(at(640, y));
        advance(held);
    }

    void letGo() {
        release();
        advance(SETTLE);
    }

    [[nodiscard]] double position() const { return find<SeniorTableList>()->verticalScrollPosition(); }
    [[nodiscard]] int markedGroup() const { return find<BringFastLocalTabBar>()->tabSelectedIndex(); }

    [[nodiscard]] QPointF locateButton(int index) const {
        // A point on the stage, for the calls that take a position. It is looked up anew at each
        // use.
        return findAll(pictureStartingWith("newHallRoom_swtichBring")).at(index)->stageBounds().center();
    }
};

TEST_F(SeniorField, TheFiltersNarrowTheListAndATileEntersItsTable) {
    devserver::Table& table = tableAt(200 * MILLION, 9);
    server.hold({.chips = 26'500 * MILLION});
    server.player().friends = {table.seats().back()->account->uid};
    openSeniorField();
    EXPECT_TRUE(sees(FULL_TABLE));
    shot("hall/senior");

    choose(textOf("NEW_HALL.NOT_FULL"));
    EXPECT_TRUE(sees(TABLE));
    EXPECT_FALSE(sees(FULL_TABLE));

    // The friend sits at a table of nine while the list still shows tables of five, so this filter
    // finds nothing until the switch is thrown.
    choose(textOf("NEW_HALL.FRIENDS"));
    EXPECT_TRUE(sees(textOf("NEW_HALL.NO_TABLES_TIPS")));
    EXPECT_EQ(find<TableFlagChooseTabBar>()->tabSelectedIndex(), 1);

    choose(ofType<VerticalToggleSwitch>());
    EXPECT_TRUE(sees(textContaining("/9").within(TABLE)));
    EXPECT_FALSE(sees(textContaining("/5").within(TABLE)));

    choose(textOf("NEW_HALL.FRIENDS"));
    EXPECT_EQ(count(TABLE), 1);
    EXPECT_TRUE(sees(text(table.seats().back()->account->nick)));
    EXPECT_TRUE(sees(pictureStartingWith("fjhy")));
    advance(10s);
    shot("hall/senior-friends");

    tap(TABLE);
    EXPECT_EQ(enteredTable().id(), table.id());
    leaveTable();
    EXPECT_EQ(selectedTab(), 2);
    // One tile again: the choice of friends and of nine seats outlasts the visit to the table.
    EXPECT_EQ(count(TABLE), 1);
}

TEST_F(SeniorField, TheLocateBarJumpsAndFollowsAndTheTitleIsPinned) {
    addTables(6);
    openSeniorField();
    const auto list = find<SeniorTableList>();

    press(locateButton(0));
    moveTo(locateButton(1));
    // The range is 20 to 400 times the small blind, so this group's blind is 200M; the first
    // group's 100M gives 2B to 40B.
    EXPECT_TRUE(sees(textContaining("4B~80B")));
    shot("hall/senior-locate");
    moveTo(at(640, 400));
    letGo();
    // The jump stops at the group's title or at the end of the list, whichever comes first. At
    // scale one, a list 640 high ends at 1390 - 640 = 750, short of 778.
    EXPECT_NEAR(position(), std::min(layoutScale(778), layoutScale(1390) - list->height()), 1);

    flick(at(400, 400), at(900, 400));
    advance(SETTLE);
    EXPECT_EQ(selectedTab(), 1) << "a jump must not lock the swipes";
    openTab(SENIOR);

    tapAt(locateButton(2));
    // Scrolls back from the third group into the first without reaching the top. Only there does a
    // pinned title differ from one lying in its usual place.
    drag(at(640, 200), at(640, 500));
    advance(SETTLE);
    EXPECT_EQ(markedGroup(), 0);
    EXPECT_GT(position(), 0);
    const auto pinned = find(ofType<AdvancedFieldBringTitle>());
    EXPECT_NEAR(pinned->stageBounds().top(), layoutScale(120), 1);
    EXPECT_TRUE(sees(textContaining("2B-40B").within(exactly(pinned))));
    shot("hall/senior-pinned");
}

TEST_F(SeniorField, AJumpInAShortListIsNoPull) {
    server.player().friends.clear();
    befriendAt(tableAt(200 * MILLION, 5), 1);
    openSeniorField();
    tapAt(locateButton(2));
    choose(textOf("NEW_HALL.FRIENDS"));
    ASSERT_EQ(count(TABLE), 1);

    // The only tile left is not in the first group, and the list is too short to scroll. The jump
    // must rest at 0 and not go past the top, which would look like a pull.
    tapAt(locateButton(0));
    EXPECT_EQ(markedGroup(), 0);
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(sees(textOf("COMMON.PULL_TO_REFRESH")));
}

TEST_F(SeniorField, OnlyAHeldPullRefreshesAndOnlyOutdatedTablesAreFetched) {
    openSeniorField();
    const int before = fetches();
    addTables(1);

    pull(500ms);
    letGo();
    EXPECT_EQ(fetches(), before);

    // Tables count as outdated after fifteen seconds. From here on, only the way of pulling
    // decides whether they are fetched.
    advance(15s);
    press(at(640, 200));
    moveTo(at(640, 240));
    EXPECT_TRUE(sees(textOf("COMMON.PULL_TO_REFRESH")));
    letGo();
    EXPECT_EQ(fetches(), before);

    pull(800ms);
    EXPECT_TRUE(sees(textOf("COMMON.RELEASE_TO_REFRESH")));
    shot("hall/senior-pull");
    letGo();
    EXPECT_EQ(fetches(), before + 1);
    EXPECT_TRUE(sees(text("0/5")));
}

TEST_F(SeniorField, ALongListScrollsOnAFewReusedTiles) {
    addTables(150);
    openSeniorField();

    std::set<Ref<DisplayObject>> tiles;
    while (!sees(textContaining("10B-200B"))) {
        const double before = position();
        flick(at(640, 650), at(640, 200));
        advance(500ms);
        // Also ends the loop if the list stops short of the third group.
        ASSERT_GT(position(), before);
        for (const auto& tile : findAll(TABLE))
            tiles.insert(tile);
    }
    EXPECT_LE(tiles.size(), 21U);
}

} // namespace

} // namespace cardora
