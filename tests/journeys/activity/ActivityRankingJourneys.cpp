/*
 * Opens the activity ranking by event and compares its rows with the accounts that the test server
 * holds. Type 1 ranks by wins and type 2 by the biggest pot, so the tests change the player's
 * account before logging in to fix the place of the player's row. Tapping a row raises one of two
 * events, one for the player's own card and one for another player's. Both are written to a common
 * list, which shows which card was asked for and how often.
 */
#include "devserver/base/ChipsText.h"
#include "devserver/world/World.h"
#include "domain/UIEventNames.h"
#include "domain/activity/ActivityNewestVO.h"
#include "domain/activity/ActivityRankingVO.h"
#include "domain/notices/UserCardRequest.h"
#include "domain/room/TableUserData.h"
#include "features/activity/ranking/ActivityRankingItemRender.h"
#include "features/activity/ranking/ActivityRankingPopUp.h"
#include "framework/model/UserData.h"
#include "platform/widgets/List.h"
#include "tests/journeys/activity/ActivityJourney.h"

namespace cardora {

namespace {

constexpr auto RANKING = "actRank/topthirty";

class ActivityRankingJourney : public ActivityJourney {
public:
    const Query ranking = ofType<ActivityRankingPopUp>();
    QStringList cards;

    // The base class sets up first, and the listeners are added before any test body can open a
    // card.
    void SetUp() override {
        ActivityJourney::SetUp();
        context().addEventListener(UIEventNames::SHOW_USER_INFO,
                                   {this, [this](const Ref<TableUserData>& card) {
                                        cards << QString("own %1 %2").arg(card->uid).arg(card->totalChips);
                                    }});
        context().addEventListener(
            CommandEventNames::OPEN_USER_INFO_POP_UP,
            {this, [this](const UserCardRequest& card) {
                 // The flag is printed as 1 while the request's parent is still alive, which is
                 // why the tests expect "other", the uid and a 1.
                 cards << QString("other %1 %2").arg(card.uid).arg(bool(card.parent.lock()));
             }});
    }

    // Starts the drag on the fourth row, so it also tests that a drag beginning on a name is not
    // taken for a tap.
    void scrollDown() {
        const QPointF from = centerOf(text(row(3).name).within(ranking));
        drag(from, from - at(0, 240));
        advance(1s);
    }

    // Reads the list's data, not what is visible, so the index is the place in the ranking even
    // after scrolling.
    [[nodiscard]] const ActivityRankingVO& row(std::size_t index) const {
        return *find<List<Ref<ActivityRankingVO>>>()->items().at(index);
    }

    // Only the two fields that the ranking needs are filled in; the rest of the activity keeps its
    // defaults.
    static void openRanking(int type, const QString& title) {
        const auto activity = make<ActivityNewestVO>();
        activity->rankFlag = type;
        activity->rankTitle = title;
        context().dispatchEventWith(CommandEventNames::OPEN_ACTIVITY_RANKING, activity);
    }
};

} // namespace

// The house's players and the player, ranked by the biggest pot that each has won.
TEST_F(ActivityRankingJourney, ThirtyPlayersWithMedalsAndTheirCards) {
    // Raises the player's pot to one more than the largest seen so far. Accounts with 500 and 300
    // give 501 in either order, so the first place is certain and not shared.
    for (const auto& [uid, account] : server.world().accounts())
        server.player().biggestWin = std::max(server.player().biggestWin, account.biggestWin + 1);
    logIn();
    openRanking(2, "Top Vua bài");
    advance(0.5s);
    waitFor(ranking);
    EXPECT_TRUE(sees(text("Top Vua bài")));
    for (const char* medal : {"ranking_1st", "ranking_2nd", "ranking_3rd"})
        EXPECT_TRUE(sees(picture(medal))) << medal;
    // The first three places carry medals instead of numbers, so the written places begin with 04.
    EXPECT_TRUE(sees(text("04")));
    EXPECT_FALSE(sees(text("01")));
    EXPECT_EQ(find<List<Ref<ActivityRankingVO>>>()->items().size(), 30u);
    EXPECT_EQ(row(0).uid, userData()->uid()) << "the biggest pot leads";
    const auto biggestWin = [this](std::size_t place) {
        return server.world().account(row(place).uid)->biggestWin;
    };
    // Neighbours are compared pair by pair, and equal pots are allowed to follow each other.
    for (std::size_t place = 1; place < 30; ++place)
        EXPECT_GE(biggestWin(place - 1), biggestWin(place)) << place;
    EXPECT_EQ(row(1).number, devserver::chipsText(biggestWin(1))) << "as its account holds it, written out";
    shot("activity/ranking");

    const int second = row(1).uid;
    tap(text(row(1).name).within(ranking));
    scrollDown();
    // One entry after a tap and a drag: the tap opened the card, the drag added none.
    EXPECT_EQ(cards, QStringList{QString("other %1 1").arg(second)}) << "a drag opens nothing";
    shot("activity/ranking-scrolled");
}

TEST_F(ActivityRankingJourney, TheOwnRowOpensTheOwnCardWithTheChipsInHand) {
    // Enough wins to bring the player's row into view, where it can be tapped by nickname.
    server.player().wins = 1'000'000;
    logIn();
    openRanking(1, "Top thắng");
    advance(1s);
    tap(text(server.player().nick).within(ranking));
    // The card shows the money the client holds now, not the wins by which the row is ranked.
    EXPECT_EQ(cards, QStringList{QString("own %1 %2").arg(userData()->uid()).arg(userData()->money())});
}

TEST_F(ActivityRankingJourney, AFailedRankingSaysSoAndEachOpeningKeepsItsOwnRows) {
    logIn();
    server.on(RANKING).rubbish().once();
    openRanking(1, "Top thắng");
    advance(0.5s);
    expectTip("COMMON.BAD_NETWORK");
    EXPECT_FALSE(find<ActivityRankingPopUp>()->isWaiting());
    tap(named("close"));
    // The old tip has to be gone first, or the check for no tip below would find it.
    waitForNo(ofType<TopTipView>());

    server.on(RANKING).reply("[]").once();
    openRanking(1, "Top thắng");
    advance(0.5s);
    EXPECT_FALSE(find<ActivityRankingPopUp>()->isWaiting()) << "an empty ranking is a ranking";
    EXPECT_FALSE(sees(ofType<TopTipView>()));
    tap(named("close"));
    advance(0.5s);

    // The delay applies to one request. The first opening takes it and is closed while waiting;
    // the second gets its answer at the usual speed.
    server.on(RANKING).delay(2s).once();
    openRanking(1, "Top thắng");
    const auto first = find<ActivityRankingPopUp>();
    tap(named("close").within(exactly(first)));
    openRanking(2, "Top Vua bài");
    advance(0.5s);
    const auto second = find<ActivityRankingPopUp>();
    EXPECT_NE(first, second);
    const auto topNumber = [this] {
        const auto& rows = find<List<Ref<ActivityRankingVO>>>()->items();
        return rows.empty() ? QString() : rows.front()->number;
    };
    const QString biggestPot = topNumber();
    // The top row must not show the wins of its account, which is what a ranking of type 1 would
    // print there.
    EXPECT_NE(biggestPot, devserver::groupedAmount(server.world().account(row(0).uid)->wins))
        << "type 2's own rows";
    // Together with the 0.5s above this passes the 2s delay, so the first answer has arrived by
    // now and had its chance to overwrite the rows.
    advance(2s);
    EXPECT_EQ(topNumber(), biggestPot) << "the late answer of the first opening stays out";
}

} // namespace cardora
