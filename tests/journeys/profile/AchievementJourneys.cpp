#include "devserver/features/ProfileState.h"
#include "domain/CommandEventNames.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/glory/GloryPopUp.h"
#include "features/profile/glory/achievements/GloryDetailPanel.h"
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"
#include "features/profile/glory/data/GloryVO.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

constexpr auto CLAIM = "user/getUserAchiReward";
constexpr auto STATISTICS = "user/getPokerStat";
constexpr auto CLAIM_LABEL = "ACTIVITY.ACTIVITY_BTN_GET_REWARD";

class Achievements : public Journey {
public:
    void SetUp() override {
        Journey::SetUp();
        auto& profile = server.player().state.get<devserver::ProfileState>();
        profile.achievements[2].progress = "3";
        profile.gain(5, true);
        profile.gain(6);
        profile.gain(7);
        profile.rewards[6] = 5'000;
        profile.statistics["a"] = counters(10, 4);
        profile.statistics["b"] = counters(20, 5);
        profile.statistics["c"] = counters(8, 6);
    }

    static std::array<int, 24> counters(int hands, int wins) {
        std::array<int, 24> all{};
        all[0] = hands;
        all[1] = wins;
        return all;
    }

    void openAchievements() {
        if (!sees(ofType<UserDetailsPage>())) {
            tap(picture("main_user_image_cover"));
            advance(0.6s);
        }
        tap(textOf("LOGIN.USER_INFO_PAGE_MORE_GLORY_BTN_LABEL"));
        advance(1s);
    }

    [[nodiscard]] Ref<GloryItemChildrenBtn> cell(const QString& id) const {
        for (const auto& each : findAll(ofType<GloryItemChildrenBtn>())) {
            const auto cell = refCast<GloryItemChildrenBtn>(each);
            if (cell->gloryData() && cell->gloryData()->id == id)
                return cell;
        }
        throw std::runtime_error("no cell of achievement " + id.toStdString());
    }

    void claim(const QString& id) {
        tap(textOf(CLAIM_LABEL).within(exactly(cell(id))));
        advance(0.5s);
    }

    [[nodiscard]] bool isClaimable(const QString& id) const {
        return sees(textOf(CLAIM_LABEL).within(exactly(cell(id))));
    }

    void showStatistics() {
        tap(text(Localization::getArrayText("GLORY.GLORY_COUNT_ITEM", 0)));
        advance(0.5s);
    }

    void chooseScope(int scope) {
        tap(text(Localization::getArrayText("GLORY.GLORY_COUNT_PAGE_TOP_ITEM", scope)));
        advance(0.5s);
    }
};

} // namespace

TEST_F(Achievements, TheCellsShowTheirStatesAndATapTellsTheDetail) {
    logIn();
    openAchievements();
    ASSERT_TRUE(sees(ofType<GloryPopUp>()));
    EXPECT_TRUE(sees(picture("glory_5")) && sees(text("Chiến thắng đầu tiên")));
    EXPECT_TRUE(sees(picture("icon_glory_locked")));
    EXPECT_TRUE(isClaimable("6") && isClaimable("7") && !isClaimable("5") && !isClaimable("2"));
    shot("profile/achievements-career");

    tap(exactly(cell("2")));
    advance(0.3s);
    ASSERT_TRUE(sees(ofType<GloryDetailPanel>()));
    EXPECT_TRUE(sees(text("3/10").within(ofType<GloryDetailPanel>())));
    EXPECT_TRUE(sees(textOf("LOGIN.ACHI_DESTINATION").within(ofType<GloryDetailPanel>())) ||
                sees(textContaining("Chơi 10 ván bài").within(ofType<GloryDetailPanel>())));
    shot("profile/achievement-detail");
    tapAt(at(20, 20));
    advance(0.3s);
    EXPECT_FALSE(sees(ofType<GloryDetailPanel>()));
    EXPECT_TRUE(sees(ofType<GloryPopUp>()));
}

TEST_F(Achievements, AClaimMarksItsAchievementOnlyWhenTheServerCountsIt) {
    logIn();
    openAchievements();

    server.on(CLAIM).reply("-1").once();
    claim("6");
    EXPECT_TRUE(sees(textOf("LOGIN.GLORY_REWARD_CLAIM_FAIL")));
    EXPECT_TRUE(isClaimable("6"));
    advance(6s);

    server.on(CLAIM).reply("<html>Server error</html>").once();
    claim("6");
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));
    EXPECT_TRUE(isClaimable("6"));
    advance(6s);

    server.on(CLAIM).silence().once();
    claim("6");
    claim("6");
    EXPECT_EQ(server.journal().count(CLAIM), 3) << "a second tap while the claim is out posts nothing";
    advance(21s);
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));
    EXPECT_TRUE(isClaimable("6"));
    advance(6s);

    const qint64 before = userData()->money();
    claim("6");
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.GLORY_REWARD_CLAIM_SUCCESS")));
    EXPECT_FALSE(isClaimable("6"));
    EXPECT_EQ(userData()->money(), before + 5'000);
    shot("profile/achievement-claimed");
}

TEST_F(Achievements, TwoClaimsOnTheirWayAtOnceAreEachAnsweredForTheirOwnAchievement) {
    logIn();
    openAchievements();
    server.on(CLAIM).delay(1s).once();
    claim("6");
    claim("7");
    EXPECT_EQ(server.journal().count(CLAIM), 2);
    advance(1.5s);
    EXPECT_FALSE(isClaimable("6") || isClaimable("7"));
    EXPECT_EQ(server.journal().last(CLAIM).text("cjid"), "7");
}

TEST_F(Achievements, AClaimCutShortByALogoutCanBeMadeAfterTheNextLogin) {
    logIn();
    openAchievements();
    server.on(CLAIM).silence().once();
    claim("7");
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);

    logIn();
    advance(1s);
    openAchievements();
    claim("7");
    advance(0.5s);
    EXPECT_EQ(server.journal().count(CLAIM), 2);
    EXPECT_TRUE(sees(textOf("LOGIN.GLORY_REWARD_CLAIM_SUCCESS")));
    EXPECT_FALSE(isClaimable("7"));
}

TEST_F(Achievements, TheStatisticsFollowTheScopeWithoutAskingAgain) {
    logIn();
    openAchievements();
    showStatistics();
    EXPECT_TRUE(sees(text("4" + Localization::getText("COMMON.NUMBER"))));
    EXPECT_TRUE(sees(text("40%")));
    shot("profile/statistics");

    chooseScope(1);
    advance(1s);
    EXPECT_TRUE(sees(text("25%")));
    EXPECT_FALSE(sees(text("40%")));
    EXPECT_EQ(server.journal().count(STATISTICS), 1);

    tapAt(at(20, 20));
    advance(0.5s);
    server.on(STATISTICS).delay(3s).once();
    openAchievements();
    EXPECT_TRUE(sees(picture("glory_5"))) << "it opens on the career page again";
    showStatistics();
    chooseScope(2);
    advance(4s);
    EXPECT_TRUE(sees(text("75%"))) << "the scope chosen before the reply is the one shown";
    shot("profile/statistics-scope");
}

} // namespace cardora
