/*
 * Opens the ranking pop-up from the lobby's strip or by an event, and compares its rows, the
 * player's place and the gap to the place above with figures reckoned from the dev server's
 * accounts. What shows depends on two choices: the scope, world or friends, and the tab, chips,
 * level or achievements. SetUp only launches the game, so a test first arranges money, friends and
 * spoiled or late answers and then calls enter. Expected places come from worldBalances or from
 * the order in which friendsAround makes its people.
 */
#include "devserver/control/Journal.h"
#include "devserver/world/Population.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/mail/MessageVO.h"
#include "domain/room/RequestLoginData.h"
#include "domain/social/RankingVO.h"
#include "features/lobby/ranking/UserRankingRender.h"
#include "features/players/cards/CommonUserInfoPage.h"
#include "features/players/cards/SelfUserInfoPopUp.h"
#include "features/ranking/popup/RankingPopUp.h"
#include "features/ranking/rows/NewRankingItemRenderer.h"
#include "framework/model/Model.h"
#include "platform/widgets/List.h"
#include "tests/journeys/friends/FriendJourney.h"
#include "tests/support/Letters.h"
#include "ui/effects/Juhua.h"
#include "ui/tabs/NewCommonTabBar.h"
#include "util/Formatter.h"

#include <algorithm>
#include <ranges>

namespace cardora {

namespace {

const Query RANKING = ofType<RankingPopUp>();
const Query RANKING_ROW = ofType<NewRankingItemRenderer>();
// The scopes are positions in the language file's list of top tabs, so they have to follow its
// order.
constexpr int WORLD = 0;
constexpr int FRIENDS = 1;

// The entry picks one sentence from the language file's list: 9 is the one for a gap in chips,
// while 1, used without this helper, tells the player of being first.
QString gapText(int entry, devserver::Chips gap, int place) {
    return Localization::getArrayText("RANKING.RANKING_FORMAT_RESOURCE", entry, Formatter::formatCount(gap),
                                      QString::number(place));
}

class Rankings : public FriendJourney {
public:
    void SetUp() override { launch(); }

    // Needs the lobby on screen. The strip is waited for because it may come later than the lobby
    // itself.
    void openFromTheStrip() {
        waitFor(ofType<UserRankingRender>());
        tap(ofType<UserRankingRender>());
        waitFor(RANKING);
        advance(1s);
    }

    void chooseScope(int scope) {
        tap(text(Localization::getStringArray("RANKING.RANKING_TOP_TAB_ITEM")[scope]).within(RANKING));
        advance(1s);
    }

    // Gives the list's own items and not a copy, so call it afresh after a change of tab or scope
    // and keep no reference past the pop-up's closing.
    [[nodiscard]] const std::vector<Ref<RankingVO>>& rows() const {
        return find<List<Ref<RankingVO>>>()->items();
    }

    /// Friends richer than the player by one million each, and as many poorer.
    std::vector<devserver::Account*> friendsAround(int richer, int poorer) {
        const devserver::Chips own = server.player().money();
        std::vector<devserver::Account*> people;
        for (int index = 0; index < richer + poorer; ++index) {
            // With 50M of the player's own and 34 richer, index 0 gets 51M and index 33 gets 84M;
            // index 34 then gets 50M / 36, about 1.39M, and those after it still less. The richer
            // ones therefore stand in rising order and the richest is people[richer - 1].
            const devserver::Chips money = index < richer ? own + (index + 1) * 1'000'000 : own / (index + 2);
            people.push_back(&devserver::addResident(server.world(), money));
        }
        befriendOnly(people);
        return people;
    }

    /// The world's balances, greatest first.
    [[nodiscard]] std::vector<devserver::Chips> worldBalances() {
        // Equal balances are all kept, so each account takes a place of its own and an index plus
        // one is a place.
        std::vector<devserver::Chips> balances;
        for (const auto& [uid, account] : server.world().accounts())
            balances.push_back(server.world().balance(account));
        std::ranges::sort(balances, std::greater<>());
        return balances;
    }
};

TEST_F(Rankings, TheWorldChipsRankingShowsMedalsThenPlacesAndTheGapToThePlaceAbove) {
    server.hold({.chips = 3'456'789});
    enter();
    openFromTheStrip();

    ASSERT_GE(rows().size(), 4u);
    for (const char* medal : {"ranking_1st", "ranking_2nd", "ranking_3rd"})
        EXPECT_TRUE(sees(picture(medal).within(RANKING_ROW)));
    EXPECT_TRUE(sees(text("4").within(RANKING_ROW)));
    EXPECT_TRUE(sees(text(Formatter::formatChips(rows()[0]->chipTotal)).within(RANKING_ROW)));
    for (const auto& row : rows() | std::views::take(4))
        EXPECT_TRUE(sees(text(row->nick).within(RANKING_ROW))) << "a name is not cut for the unit beside it";
    EXPECT_FALSE(sees(picture("ranking-achievements-icon")))
        << "the trophy is the unit of achievements alone";

    const auto balances = worldBalances();
    // Places count from 1 and indexes from 0. For place 8 the player's balance is balances[7] and
    // the one above is balances[6], so the gap is told against place 7. Place 1 would have nothing
    // above it, which the assertion below rules out.
    const int place = int(std::ranges::find(balances, server.player().money()) - balances.begin()) + 1;
    ASSERT_GT(place, 2);
    EXPECT_TRUE(sees(textOf("RANKING.MY_RANKING", place)));
    EXPECT_TRUE(sees(text(gapText(9, balances[place - 2] - balances[place - 1], place - 1))));
    shot("ranking/world-chips");

    tap(text(Localization::getStringArray("RANKING.RANKING_TAB_ITEM")[1]).within(RANKING));
    advance(0.5s);
    // The field chipTotal carries the figure of whichever ranking is on show, so on the level tab
    // it equals the level.
    EXPECT_EQ(rows()[0]->chipTotal, rows()[0]->level) << "the level ranking";
    EXPECT_TRUE(sees(textOf("RANKING.LEVEL_VALUE", rows()[0]->level).within(RANKING_ROW)));
    shot("ranking/world-level");
}

TEST_F(Rankings, APlayerStandsFirstAmongItsEqualsAndIsToldTheGapToThePlaceJustAbove) {
    // Takes the fifth greatest balance, gives a second account the same, sets the player one chip
    // below and adds an equal of the player. If the level pair holds places 5 and 6, the player is
    // 7th and the gap is 1 chip to place 6.
    const devserver::Chips richer = worldBalances()[4];
    devserver::addResident(server.world(), richer);
    server.hold({.chips = richer - 1});
    devserver::addResident(server.world(), richer - 1);
    enter();
    openFromTheStrip();

    // Reckoned again, because the accounts added above have moved the places since the first look.
    const auto balances = worldBalances();
    const devserver::Chips own = server.player().money();
    // The search stops at the first of equal balances, which is the very rule under test: the
    // player comes before the others with as much.
    const int place = int(std::ranges::find(balances, own) - balances.begin()) + 1;
    ASSERT_EQ(balances[place - 2], balances[place - 3]) << "two level with each other just above the player";
    EXPECT_TRUE(sees(textOf("RANKING.MY_RANKING", place))) << "before the one level with the player";
    EXPECT_TRUE(sees(text(gapText(9, balances[place - 2] - own, place - 1))))
        << "the next place up, never one that skips the place between, nor 0 chips to a shared one";
    shot("ranking/level-places");
}

TEST_F(Rankings, FortyFriendsShowThirtyRowsAndThePlayerThirtyFifthEvenWhenTheListComesLate) {
    server.hold({.chips = 50'000'000});
    const auto people = friendsAround(34, 6);
    // Holds back each answer of the friend list, so the friends scope is chosen before there is
    // anything to show. The ranking has to fill by itself when the answer comes.
    server.on("friend/list").delay(5s);
    enter();
    openFromTheStrip();
    chooseScope(FRIENDS);
    waitUntil([&] { return rows().size() == 30; }, "the friend ranking arrives and shows");

    EXPECT_TRUE(sees(textOf("RANKING.MY_RANKING", 35)));
    // The richer friends run from people[33] in first place down to people[0] in 34th, so
    // people[4] is 30th, with 5M more than the player. The player, 35th, has no row, and the gap
    // is measured to the last row shown.
    EXPECT_TRUE(sees(text(gapText(9, people[4]->money() - server.player().money(), 30))))
        << "measured against the thirtieth, the richest but four";
    EXPECT_EQ(rows()[0]->nick, people[33]->nick);
    EXPECT_TRUE(
        std::ranges::none_of(rows(), [&](const auto& row) { return row->uid == server.player().uid; }));
    shot("ranking/friends-chips");

    tap(text(Localization::getStringArray("RANKING.RANKING_TAB_ITEM")[1]).within(RANKING));
    advance(0.5s);
    EXPECT_EQ(rows()[0]->chipTotal, rows()[0]->level);
    tap(named("close"));
    advance(1s);
    openFromTheStrip();
    // The pop-up was closed on the level tab. Place 35 among 30 rows shows that the tab went back
    // to the chips while the scope was kept.
    EXPECT_TRUE(sees(textOf("RANKING.MY_RANKING", 35))) << "the chips among friends: the scope stays";
    EXPECT_EQ(rows().size(), 30u);
}

TEST_F(Rankings, ThePlayerFirstAmongFriendsIsToldSoAndFriendsWhoCameLaterRise) {
    server.hold({.chips = 80'000'000});
    friendsAround(0, 3);
    enter();
    devserver::Account& equal = devserver::addResident(server.world(), server.player().money());
    // The former friend is looked up while the arguments are built, before befriendOnly replaces
    // the friends. By money the rows become the player, the equal with 80M, the former friend and
    // last the newcomer with 1,000.
    befriendOnly({&devserver::addResident(server.world(), 1'000), &equal,
                  server.world().account(*server.player().friends.begin())});
    openFromTheStrip();
    chooseScope(FRIENDS);

    EXPECT_TRUE(sees(textOf("RANKING.MY_RANKING", 1)));
    EXPECT_TRUE(sees(text(Localization::getArrayText("RANKING.RANKING_FORMAT_RESOURCE", 1))));
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_EQ(rows()[0]->uid, server.player().uid);
    EXPECT_EQ(rows()[1]->uid, equal.uid) << "a friend as rich as the player comes after";
    EXPECT_EQ(rows()[3]->upOrDown, RankingVO::Trend::Up) << "not among the friends at the login";
    EXPECT_TRUE(sees(picture("icon_up").within(RANKING_ROW)));
    shot("ranking/first-among-friends");
}

TEST_F(Rankings, ASeatedPlayersTrackButtonLeadsToTheTable) {
    devserver::Table& table = server.stage({});
    // An amount large enough to put the seated account at the head of the world ranking, so that
    // the first row is the one with a table to track. The assertions below make sure of it.
    server.hold(*table.seat(2)->account, {.chips = 900'000'000'000'000});
    enter();
    openFromTheStrip();
    ASSERT_EQ(rows()[0]->uid, table.seat(2)->account->uid);
    ASSERT_EQ(rows()[0]->tid, table.id());
    // Other rows may carry a track button as well, so the search is bound to this one renderer.
    const auto firstRow = find<List<Ref<RankingVO>>>()->rendererAt(0);
    tap(textOf("FRIEND.TRACK_BUTTON").within(exactly(firstRow)));
    EXPECT_FALSE(sees(RANKING));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitUntil([&] { return model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA)->tid == table.id(); },
              "the player enters the table of that row");
}

TEST_F(Rankings, TheOwnRowOpensTheOwnCardAndAnotherTheCommonCardWhoseTrackClosesTheRanking) {
    devserver::Table& table = server.stage({});
    devserver::Account& seated = *table.seat(2)->account;
    server.hold(seated, {.chips = 1'000'000'000});
    server.hold({.chips = 500'000'000});
    // With one friend the ranking holds just two rows, the friend's and the player's own, and both
    // names can be tapped without scrolling.
    befriendOnly({&seated});
    enter();
    openFromTheStrip();
    chooseScope(FRIENDS);

    tap(text(server.player().nick).within(RANKING_ROW));
    waitFor(ofType<SelfUserInfoPopUp>());
    // Going back must close the card alone; the ranking under it is needed for the second half.
    pressBack();
    advance(1s);
    ASSERT_TRUE(sees(RANKING));

    tap(text(seated.nick).within(RANKING_ROW));
    waitFor(ofType<CommonUserInfoPage>());
    advance(1s);
    shot("ranking/common-card");
    tap(textOf("FRIEND.TRACK_BUTTON").within(ofType<CommonUserInfoPage>()));
    EXPECT_FALSE(sees(RANKING));
    waitForScreen(ScreenNames::GAME_ROOM);
}

TEST_F(Rankings, AnOpeningMayNameItsTabAndAnUnreadableFriendListChangesNothing) {
    devserver::Account& buddy = devserver::addResident(server.world(), 7'000'000);
    befriendOnly({&buddy});
    // Spoils the friends read at the login. The model must then have no friend list at all, which
    // is not the same as an empty one.
    server.on("friend/getOnlineFriends").rubbish().once();
    enter();
    EXPECT_FALSE(model().hasData(ModelKeys::FRIEND_UID_LIST)) << "no friends were read from the rubbish";

    // The event's value is the tab to open on, counted from 0, so 2 is the achievements.
    context().dispatchEventWith(CommandEventNames::OPEN_RANKING_POP_UP, 2);
    waitFor(RANKING);
    advance(1s);
    ASSERT_FALSE(rows().empty());
    EXPECT_EQ(rows()[0]->chipTotal, rows()[0]->ach) << "the achievements";
    EXPECT_TRUE(sees(picture("ranking-achievements-icon").within(RANKING_ROW)));
    EXPECT_TRUE(sees(text(Formatter::formatBigNumber(rows()[0]->ach)).within(RANKING_ROW)));
    shot("ranking/world-achievements");
    chooseScope(FRIENDS);
    // The player and the one friend. The ranking asks for the friends through another request than
    // the spoiled one, so it can still fill.
    ASSERT_EQ(rows().size(), 2u);
    tap(named("close"));
    advance(1s);

    // This time the ranking's own request is spoiled. The scope is still the friends, and the two
    // rows of the last readable answer must stay.
    server.on("friend/list").rubbish().once();
    openFromTheStrip();
    EXPECT_NE(rows()[0]->chipTotal, rows()[0]->ach) << "the strip opens on the chips";
    EXPECT_EQ(rows().size(), 2u) << "the friends of the last answer that could be read";
    EXPECT_TRUE(sees(text(buddy.nick).within(RANKING_ROW)));
}

TEST_F(Rankings, ASilentServerLeavesTheRankingEmptySayingWhy) {
    enter();
    openFromTheStrip();
    ASSERT_FALSE(rows().empty());
    tap(named("close"));
    advance(1s);

    // Silent at each asking, not only once, so that a repeated request cannot rescue the list. The
    // 40 seconds outlast the client's waiting, after which the spinner must give way to a message.
    server.on("rank/main").silence();
    openFromTheStrip();
    advance(40s);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(sees(ofType<Juhua>()));
    EXPECT_TRUE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG").within(RANKING)));
    shot("ranking/failed");
    // One model key holds either the rows or, after a failure, the text to show in their place.
    // Reading the text throws if rows are held, and so fails the test.
    EXPECT_EQ(std::get<QString>(model().getData(ModelKeys::RANKING_LIST_DISPLAY)),
              Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
}

TEST_F(Rankings, ALogoutWhileTheFriendsLoadLeavesTheNextPlayerOnlyTheirOwnRankingsAndMail) {
    devserver::Account& guestsFriend = devserver::addResident(server.world(), 7'000'000);
    befriendOnly({&guestsFriend});
    server.grant({.letters = {maintenanceNotice(), welcomeLetter(server.player())}});
    enter();
    openFromTheStrip();
    chooseScope(FRIENDS);
    ASSERT_TRUE(sees(text(guestsFriend.nick).within(RANKING_ROW)));
    tap(named("close"));
    advance(1s);
    tap(picture("main_email_btn_icon"));
    advance(1s);
    // Chooses a letter as the guest, so that a selection exists which the next player's mailbox
    // must not take over.
    tap(text("Thông báo bảo trì"));
    advance(0.5s);
    pressBack();
    advance(1s);

    // Leaves the friend request hanging at the logout. No later answer may bring the guest's
    // friends back.
    server.on("friend/list").silence().once();
    openFromTheStrip();
    logOut();
    EXPECT_FALSE(model().hasData(ModelKeys::FRIEND_UID_LIST) ||
                 model().hasData(ModelKeys::RANKING_LIST_DISPLAY));

    devserver::Account& other = *server.world().findAccount(
        [&](const devserver::Account& each) { return each.email == server.world().settings.email; });
    devserver::Account& ownFriend = devserver::addResident(server.world(), 9'000'000);
    // Makes the other account the server's player. The friends and the letter given below go to
    // whoever holds that role, so this has to come before them and before the login.
    server.world().player = &other;
    befriendOnly({&ownFriend});
    server.grant({.letters = {welcomeLetter(other)}});
    logInByEmail();
    EXPECT_EQ(*model().getData(ModelKeys::FRIEND_UID_LIST), UidList{ownFriend.uid});
    openFromTheStrip();
    EXPECT_EQ(find<NewCommonTabBar>()->tabSelectedIndex(), WORLD) << "the scope of the former player is gone";
    chooseScope(FRIENDS);
    EXPECT_TRUE(sees(text(ownFriend.nick).within(RANKING_ROW)));
    EXPECT_FALSE(sees(text(guestsFriend.nick)));
    tap(named("close"));
    advance(1s);

    tap(picture("main_email_btn_icon"));
    advance(1s);
    EXPECT_EQ(find<List<Ref<MessageVO>>>()->selectedIndex(), 0) << "the mailbox opens as at its first time";
    EXPECT_TRUE(sees(textContaining("Chào mừng " + other.nick)));
    shot("ranking/next-player-mail");
}

} // namespace

} // namespace cardora
