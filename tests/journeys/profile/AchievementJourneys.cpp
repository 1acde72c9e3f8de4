/*
 * Plays the achievements pop-up against the scripted server: the states of its cells, claims that
 * succeed, fail or overlap, and the statistics with their scopes. SetUp() seeds the player's
 * profile before any login, and the journeys then log in and open the pop-up through the shared
 * cells helper. An answer is scripted before the tap that asks for it. The journal counts requests
 * over the whole journey, logins included, so an expected count adds up all the earlier ones.
 */
#include "devserver/features/ProfileState.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/profile/glory/GloryPopUp.h"
#include "features/profile/glory/achievements/GloryDetailPanel.h"
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"
#include "features/profile/glory/data/GloryVO.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/profile/AchievementCells.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

constexpr auto CLAIM = "user/getUserAchiReward";
constexpr auto STATISTICS = "user/getPokerStat";

class Achievements : public Journey {
public:
    // The helper merely keeps the reference, so it can be given the fixture before SetUp() has
    // run.
    AchievementCells cells{*this};

    void SetUp() override {
        Journey::SetUp();
        auto& profile = server.player().state.get<devserver::ProfileState>();
        // Leaves this achievement unfinished: its detail is expected to read 3/10, and its cell to
        // offer no claim.
        profile.achievements[2].progress = "3";
        // The flag sets 5 apart from 6 and 7: all three are gained, but only 6 and 7 are expected
        // to offer a claim.
        profile.gain(5, true);
        profile.gain(6);
        profile.gain(7);
        // The three win rates differ, so a percentage tells which scope is on show: 4 of 10 is
        // 40%, 5 of 20 is 25%, and 6 of 8 is 75%.
        profile.statistics["a"] = counters(10, 4);
        profile.statistics["b"] = counters(20, 5);
        profile.statistics["c"] = counters(8, 6);
    }

    static std::array<int, 24> counters(int hands, int wins) {
        // The braces set all 24 counters to zero, and only the first two are then filled.
        std::array<int, 24> all{};
        all[0] = hands;
        all[1] = wins;
        return all;
    }

    void showStatistics() {
        tap(text(Localization::getArrayText("GLORY.GLORY_COUNT_ITEM", 0)));
        advance(0.5s);
    }

    // The scope is an index from 0 into the localized tab names: 1 leads to the 25% of "b" and 2
    // to the 75% of "c".
    void chooseScope(int scope) {
        tap(text(Localization::getArrayText("GLORY.GLORY_COUNT_PAGE_TOP_ITEM", scope)));
        advance(0.5s);
    }
};

} // namespace

TEST_F(Achievements, TheCellsShowTheirStatesAndATapTellsTheDetail) {
    logIn();
    cells.open();
    ASSERT_TRUE(sees(ofType<GloryPopUp>()));
    EXPECT_TRUE(sees(picture("glory_5")) && sees(text("Chiến thắng đầu tiên")));
    EXPECT_TRUE(sees(picture("icon_glory_locked")));
    EXPECT_TRUE(cells.isClaimable("6") && cells.isClaimable("7") && !cells.isClaimable("5") &&
                !cells.isClaimable("2"));
    shot("profile/achievements-career");
    // Each name keeps within its own cell, clear of its sides, so that two names side by side never meet.
    for (const auto& object : findAll(ofType<GloryItemChildrenBtn>())) {
        // Only the left and right sides are drawn in, by 8 units scaled to the layout; the full
        // height of the cell stays allowed.
        const QRectF cell = object->stageBounds().adjusted(layoutScale(8), 0, -layoutScale(8), 0);
        for (const auto& name : findAll(ofType<Label>().within(exactly(object))))
            EXPECT_TRUE(cell.contains(name->stageBounds())) << refCast<Label>(name)->text().toStdString();
    }

    tap(exactly(cells.cell("2")));
    advance(0.3s);
    ASSERT_TRUE(sees(ofType<GloryDetailPanel>()));
    EXPECT_TRUE(sees(text("3/10").within(ofType<GloryDetailPanel>())));
    EXPECT_TRUE(sees(textOf("LOGIN.ACHI_DESTINATION").within(ofType<GloryDetailPanel>())) ||
                sees(textContaining("Chơi 10 ván bài").within(ofType<GloryDetailPanel>())));
    shot("profile/achievement-detail");
    // A tap near the corner falls outside the detail and must close that alone, leaving the pop-up
    // beneath it.
    tapAt(at(20, 20));
    advance(0.3s);
    EXPECT_FALSE(sees(ofType<GloryDetailPanel>()));
    EXPECT_TRUE(sees(ofType<GloryPopUp>()));
}

TEST_F(Achievements, AClaimMarksItsAchievementOnlyWhenTheServerCountsIt) {
    logIn();
    cells.open();

    server.on(CLAIM).reply("-1").once();
    cells.claim("6");
    EXPECT_TRUE(sees(textOf("LOGIN.GLORY_REWARD_CLAIM_FAIL")));
    EXPECT_TRUE(cells.isClaimable("6"));
    // The waits between the failures keep their messages apart: the bad-network text is expected
    // twice, and one still standing from the second failure would satisfy the check of the third.
    advance(6s);

    server.on(CLAIM).reply("<html>Server error</html>").once();
    cells.claim("6");
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));
    EXPECT_TRUE(cells.isClaimable("6"));
    advance(6s);

    server.on(CLAIM).silence().once();
    cells.claim("6");
    cells.claim("6");
    // The three are the claim answered with -1, the one answered with HTML and the first of these
    // two silent ones.
    EXPECT_EQ(server.journal().count(CLAIM), 3) << "a second tap while the claim is out posts nothing";
    // Outlasts the wait for a reply, after which the claim must count as failed and the button be
    // free again.
    advance(21s);
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));
    EXPECT_TRUE(cells.isClaimable("6"));
    advance(6s);

    // Read after the failures, so the difference of 5,000 belongs to the one claim that succeeds.
    const qint64 before = userData()->money();
    cells.claim("6");
    advance(0.5s);
    EXPECT_TRUE(sees(textOf("LOGIN.GLORY_REWARD_CLAIM_SUCCESS")));
    EXPECT_FALSE(cells.isClaimable("6"));
    EXPECT_EQ(userData()->money(), before + 5'000);
    shot("profile/achievement-claimed");
}

TEST_F(Achievements, TwoClaimsOnTheirWayAtOnceAreEachAnsweredForTheirOwnAchievement) {
    logIn();
    cells.open();
    const qint64 before = server.world().balance(server.player());
    // Only the first claim is held back. It goes out at 0 s and is due at 1 s, while the claim of
    // 7 goes out at 0.5 s with the usual answer, so the replies can come back in the opposite
    // order.
    server.on(CLAIM).delay(1s).once();
    cells.claim("6");
    cells.claim("7");
    EXPECT_EQ(server.journal().count(CLAIM), 2);
    advance(1.5s);
    EXPECT_FALSE(cells.isClaimable("6") || cells.isClaimable("7"));
    EXPECT_EQ(server.journal().last(CLAIM).text("cjid"), "7");
    // Each pays the reward that its achievement names, and the balance's push brings it.
    EXPECT_EQ(server.world().balance(server.player()), before + 5'000 + 50'000);
    // The player's own figure must match the server's as well, which shows that both rewards
    // reached the client.
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
}

TEST_F(Achievements, AClaimCutShortByALogoutCanBeMadeAfterTheNextLogin) {
    logIn();
    cells.open();
    server.on(CLAIM).silence().once();
    cells.claim("7");
    // The claim of 7 is still unanswered at this point, so the logout has to drop its pending
    // mark.
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);

    logIn();
    advance(1s);
    cells.open();
    cells.claim("7");
    advance(0.5s);
    // One claim from each login. Had the first one still been held as pending, the second tap
    // would have posted nothing and the count would stay at 1.
    EXPECT_EQ(server.journal().count(CLAIM), 2);
    EXPECT_TRUE(sees(textOf("LOGIN.GLORY_REWARD_CLAIM_SUCCESS")));
    EXPECT_FALSE(cells.isClaimable("7"));
}

TEST_F(Achievements, TheStatisticsFollowTheScopeWithoutAskingAgain) {
    logIn();
    cells.open();
    showStatistics();
    EXPECT_TRUE(sees(text("4 Lần")));
    EXPECT_TRUE(sees(text("40%")));
    shot("profile/statistics");

    chooseScope(1);
    advance(1s);
    EXPECT_TRUE(sees(text("25%")));
    EXPECT_FALSE(sees(text("40%")));
    // The reply to the first request holds the counters of all scopes, so changing the scope must
    // not post again.
    EXPECT_EQ(server.journal().count(STATISTICS), 1);

    tapAt(at(20, 20));
    advance(0.5s);
    // Holds the reply long enough for the statistics page and scope 2 to be chosen first; the 4 s
    // below then let it arrive.
    server.on(STATISTICS).delay(3s).once();
    cells.open();
    EXPECT_TRUE(sees(picture("glory_5"))) << "it opens on the career page again";
    showStatistics();
    chooseScope(2);
    advance(4s);
    EXPECT_TRUE(sees(text("75%"))) << "the scope chosen before the reply is the one shown";
    shot("profile/statistics-scope");
}

TEST_F(Achievements, ANewPlayersStatisticsAreNoughtsRatherThanAFailure) {
    // Takes away what SetUp() seeded, and must come before logIn() so that the client never
    // receives those counters.
    server.player().state.get<devserver::ProfileState>().statistics.clear();
    logIn();
    cells.open();
    showStatistics();
    EXPECT_FALSE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG")));
    // With no hands there is nothing to divide by, and the rate must still read 0%.
    EXPECT_TRUE(sees(text("0%").within(ofType<GloryPopUp>())));
    shot("profile/statistics-new-player");
}

TEST_F(Achievements, AnswersThatCannotBeReadShowTheRequestErrorInsteadOfWaiting) {
    // Neither answer is limited by once(), so a repeated request gets nothing readable either.
    server.on("user/GetUserChengJiu").rubbish();
    server.on(STATISTICS).rubbish();
    logIn();
    cells.open();
    showStatistics();
    const QString error = Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG");
    const auto achievements = model().findData(ModelKeys::USER_GLORY_LIST);
    ASSERT_TRUE(achievements) << "the achievements would wait for ever";
    // The model keeps the error text in the place of the list. std::get throws if it holds another
    // type, so a list found here fails the journey too.
    EXPECT_EQ(std::get<QString>(*achievements), error);
    const auto statistics = model().findData(ModelKeys::USER_STAT_INFO_DISPLAYING);
    ASSERT_TRUE(statistics) << "the statistics would wait for ever";
    EXPECT_EQ(std::get<QString>(*statistics), error);
    EXPECT_TRUE(sees(text(error).within(ofType<GloryPopUp>()))) << "the statistics page would stand bare";
    shot("profile/statistics-lost");
    tap(text(Localization::getArrayText("GLORY.GLORY_CATEGORY_ITEM", 0)));
    advance(0.5s);
    EXPECT_TRUE(sees(text(error).within(ofType<GloryPopUp>()))) << "the career page would stand bare";
}

} // namespace cardora
