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

    void SetUp() override {
        ActivityJourney::SetUp();
        context().addEventListener(UIEventNames::SHOW_USER_INFO,
                                   {this, [this](const Ref<TableUserData>& card) {
                                        cards << QString("own %1 %2").arg(card->uid).arg(card->totalChips);
                                    }});
        context().addEventListener(
            CommandEventNames::OPEN_USER_INFO_POP_UP,
            {this, [this](const UserCardRequest& card) {
                 cards << QString("other %1 %2").arg(card.uid).arg(bool(card.parent.lock()));
             }});
    }

    void scrollDown() {
        const QPointF from = centerOf(text("Dũng 4").within(ranking));
        drag(from, from - at(0, 240));
        advance(1s);
    }

    static void openRanking(int type, const QString& title) {
        const auto activity = make<ActivityNewestVO>();
        activity->rankFlag = type;
        activity->rankTitle = title;
        context().dispatchEventWith(CommandEventNames::OPEN_ACTIVITY_RANKING, activity);
    }
};

} // namespace

TEST_F(ActivityRankingJourney, ThirtyPlayersWithMedalsAndTheirCards) {
    logIn();
    openRanking(2, "Top Vua bài");
    advance(0.5s);
    waitFor(ranking);
    EXPECT_TRUE(sees(text("Top Vua bài")));
    for (const char* medal : {"ranking_1st", "ranking_2nd", "ranking_3rd"})
        EXPECT_TRUE(sees(picture(medal))) << medal;
    EXPECT_TRUE(sees(text("04")));
    EXPECT_FALSE(sees(text("01")));
    EXPECT_EQ(find<List<Ref<ActivityRankingVO>>>()->items().size(), 30u);
    shot("activity/ranking");

    tap(text("Tuấn 2"));
    scrollDown();
    EXPECT_EQ(cards, QStringList{QString("other %1 1").arg(9000 + 200 + 2)}) << "a drag opens nothing";
    EXPECT_TRUE(sees(text(server.player().nick))) << "the player's own place, seventh";
    shot("activity/ranking-scrolled");
}

TEST_F(ActivityRankingJourney, TheOwnRowOpensTheOwnCardWithTheChipsInHand) {
    logIn();
    openRanking(1, "Top thắng");
    advance(1s);
    scrollDown();
    tap(text(server.player().nick).within(ranking));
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
    waitForNo(ofType<TopTipView>());

    server.on(RANKING).reply("[]").once();
    openRanking(1, "Top thắng");
    advance(0.5s);
    EXPECT_FALSE(find<ActivityRankingPopUp>()->isWaiting()) << "an empty ranking is a ranking";
    EXPECT_FALSE(sees(ofType<TopTipView>()));
    tap(named("close"));
    advance(0.5s);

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
    EXPECT_EQ(topNumber(), "7200") << "type 2's own rows";
    advance(2s);
    EXPECT_EQ(topNumber(), "7200") << "the late answer of the first opening stays out";
}

} // namespace cardora
