/*
 * Checks the order of what greets a player after login: the tutorial offer, the newcomer's reward,
 * the daily step and, four seconds after that, the rank checks. The login sets this chain off, so
 * each test first queues the fields of the login's answer and the replies to later requests, then
 * logs in and moves the clock. The journal's request counts show which steps have run, and a count
 * of 0 shows that a step still waits or that the chain has ended.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "features/diamond/notices/ActgoldenRewardPopup.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/rewards/newcomer/NewRegisterRewardPopUp.h"
#include "features/tasks/TaskReporter.h"
#include "features/tutorial/offer/StartTutoriaPopup.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/widgets/PopUpManager.h"
#include "tests/support/Journey.h"
#include "ui/popups/Dialog.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

constexpr auto TEXTS = "registerReward/text";
constexpr auto CLAIM = "registerReward/reward";
constexpr auto DIAMOND_RANK = "diamond/checkRank";
constexpr auto PENALTY_RANK = "mobileCup/rankReward";
// Counted from the daily step and not from the login, so whatever holds the daily step back holds
// the rank checks back as well.
constexpr auto RANK_CHECK_DELAY = 4s;

const Query NEWCOMER = ofType<NewRegisterRewardPopUp>();
const Query OFFER = ofType<StartTutoriaPopup>();
const Query DAILY = ofType<NewLoginRewardPopup>();
// A login reward with a single entry, whose 500 chips are also the total.
constexpr auto DAILY_REWARD = R"({"ret":1,"chips":500,"data":[{"id":0,"tag":0,"chips":500}]})";

class RewardChain : public Journey {
protected:
    // A count and not a flag, so that a second removal event would be noticed.
    int registerRewardRemoved = 0;
    std::vector<int> diamondRanks;

    // Launches without logging in, because the login's answer must be prepared first. The
    // listeners are in place before any login can raise their events.
    void SetUp() override {
        launch();
        context().addEventListener(UIEventNames::REGISTER_REWARD_REMOVED,
                                   {this, [this] { ++registerRewardRemoved; }});
        context().addEventListener(UIEventNames::DIDMOND_WINNER_LOGIN_REWARD_POPUP,
                                   {this, [this](int rank) { diamondRanks.push_back(rank); }});
    }

    /// A new guest's first login, which the servers offer the newcomer reward's first step; the login shows
    /// the step named, which only the first is granted.
    void logInWithStep(int step) {
        server.world().settings.offersNewcomerReward = true;
        server.nextLogin("loginRewardStep", step);
        logIn();
    }

    void claim() { tap(textOf("LOGIN.NEWER_REWARD_BUTTON_TEXT").within(NEWCOMER)); }

    // Counts over the whole test, across its logins: two logins that each run a check add up to 2.
    [[nodiscard]] int posts(const char* operation) { return server.journal().count(operation); }
};

/// New accounts that are offered the tutorial, and see the offer themselves.
class TutorialOffer : public RewardChain {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so these settings hold before the
    // app is launched and before any login.
    TutorialOffer() {
        server.world().settings.offersTutorial = true;
        putsOffTheTutorial = false;
    }

    void putOff() {
        tap(textOf("COMMON.TUTORIA_POPUP_QUIT_BTN").within(OFFER));
        advance(0.5s);
    }
};

} // namespace

TEST_F(RewardChain, ARefusedNewcomerClaimLeadsToTheDailyStepAndItsRankChecksOnce) {
    server.nextLogin("diamond", 2);
    server.nextLogin("football", 1);
    server.on(CLAIM).reply(Value::object({{"ret", 1}})).times(2);
    // The two answers carry their rank differently: here ret is itself the rank, and 2 is what the
    // listener hears. The penalty kick's answer has ret 1 and gives its rank, 3, in a field of its
    // own.
    server.on(DIAMOND_RANK).reply(Value::object({{"ret", 2}}));
    server.on(PENALTY_RANK).reply(Value::object({{"ret", 1}, {"rank", 3}, {"text", "50,000 chip"}}));
    server.nextLogin("loginReward", DAILY_REWARD);
    logInWithStep(3);
    waitFor(NEWCOMER);
    advance(1s);
    shot("rewards/newcomer-day-three");
    EXPECT_EQ(textsIn(NEWCOMER).filter("20,000 chip").size(), 1) << "the descriptions are shown";

    claim();
    waitFor(textOf("LOGIN.NEWER_REWARD_REFUSED").within(ofType<TopTipView>()));
    EXPECT_FALSE(sees(NEWCOMER)) << "a refused claim says so and leaves nothing to tap";
    advance(0.5s);
    EXPECT_FALSE(sees(ofType<NewLoginRewardPopup>()));
    EXPECT_EQ(posts(DIAMOND_RANK), 0);
    // The daily page follows the refusal after a short pause: the checks above rule it out for the
    // first half second after the tip was seen, and this limit expects it within 0.6 s more.
    waitFor(ofType<NewLoginRewardPopup>(), 0.6s);
    advance(1.5s);
    shot("rewards/daily-page-after-refused-newcomer");
    // Together with the 1.5 s above this makes 3.5 s since the daily page was seen, still too
    // early. The wait below allows another 0.5 s, which brings the check to about the fourth
    // second.
    advance(RANK_CHECK_DELAY - 2s);
    EXPECT_EQ(posts(DIAMOND_RANK), 0) << "the rank checks wait four seconds from the daily step";
    waitUntil([&] { return posts(DIAMOND_RANK) == 1; }, "the diamond rank check", 0.5s);
    advance(0.2s);
    EXPECT_EQ(posts(PENALTY_RANK), 1);
    EXPECT_EQ(diamondRanks, std::vector<int>{2});
    EXPECT_TRUE(sees(ofType<ActgoldenRewardPopup>())) << "the golden key's notice, for its skin";
    waitFor(textOf("ACTIVITY.ACT_PENALTY_KICK_TOTAL_REWARD", "3", "50,000 chip"));
    shot("rewards/penalty-kick-rank");

    // Long enough for a second daily step, had one been started, to reach its own rank check.
    advance(10s);
    EXPECT_EQ(posts(DIAMOND_RANK), 1) << "two refusals run the daily step once";
}

TEST_F(RewardChain, AGrantedNewcomerClaimFliesTheChipsClosesAndEndsTheChain) {
    // The login has a diamond activity, so the rank check would run if the chain went on. Without
    // it the count of 0 at the end would prove nothing.
    server.nextLogin("diamond", 1);
    logInWithStep(1);
    waitFor(NEWCOMER);
    advance(1s);
    shot("rewards/newcomer-day-one");
    const qint64 before = server.player().money();

    claim();
    advance(0.2s);
    // The servers have credited the step's 20,000 chips while the pop-up may still be on its way
    // out.
    EXPECT_EQ(server.player().money(), before + 20'000);
    shot("rewards/newcomer-granted");
    waitForNo(NEWCOMER, 1s);
    EXPECT_EQ(registerRewardRemoved, 1);
    advance(RANK_CHECK_DELAY + 2s);
    EXPECT_EQ(posts(DIAMOND_RANK), 0) << "nothing of the chain follows a granted claim";
}

TEST_F(RewardChain, DescriptionsThatFailFourTimesEndTheChainSilently) {
    server.nextLogin("diamond", 1);
    // The refusals cover exactly the four tries. A fifth request would show in the count below.
    server.on(TEXTS).refuse().times(4);
    logInWithStep(2);
    advance(RANK_CHECK_DELAY + 2s);
    EXPECT_EQ(posts(TEXTS), 4);
    EXPECT_FALSE(sees(NEWCOMER));
    EXPECT_FALSE(sees(ofType<TopTipView>()));
    EXPECT_EQ(posts(DIAMOND_RANK), 0);
}

TEST_F(RewardChain, DescriptionsWithoutRetShowEmptyAndTheChainGoesOnBeneath) {
    server.nextLogin("diamond", 1);
    server.on(TEXTS).reply(Value::object({{"ret", 1}})).once();
    logInWithStep(2);
    waitFor(NEWCOMER);
    EXPECT_FALSE(sees(text("20,000 chip")));
    advance(1s);
    shot("rewards/newcomer-day-two-empty");
    // With the second above, five seconds have passed since the pop-up appeared, more than the
    // delay of four. The check has run although nothing was claimed.
    advance(RANK_CHECK_DELAY);
    EXPECT_EQ(posts(DIAMOND_RANK), 1);
    // The check itself was made, as the count shows. Only the announcement is left out.
    EXPECT_TRUE(diamondRanks.empty()) << "a rank of 0 announces nothing";
}

TEST_F(RewardChain, NeitherATapBesideTheNewcomersRewardNorTheBackKeyThrowsItAway) {
    logInWithStep(1);
    waitFor(NEWCOMER);
    advance(1s);
    tapAt(at(40, 680));
    pressBack();
    advance(1s);
    EXPECT_TRUE(sees(NEWCOMER));
    EXPECT_EQ(registerRewardRemoved, 0);
    EXPECT_FALSE(sees(ofType<Dialog>())) << "the back key asks nothing beneath it either";
    // The claim must still work after the stray tap and the back key, and the removal is then
    // announced once.
    claim();
    waitForNo(NEWCOMER, 1s);
    EXPECT_EQ(registerRewardRemoved, 1);
}

// A task that is done while the reward comes up: its tip, which the reward's overlay would cover, leaves,
// and a tap where its button stood neither claims nor throws anything away; the task waits in the list.
TEST_F(RewardChain, ATaskTipThatTheNewcomersRewardCoversLeavesAndTheTaskWaitsInTheList) {
    // Holding back the descriptions holds back the pop-up, which leaves five seconds for the task
    // to be done and its tip to show.
    server.on(TEXTS).delay(5s).once();
    logInWithStep(1);
    // The task must be loaded before the box is reported, or there would be nothing for the report
    // to complete.
    waitUntil([] { return bool(TaskReporter::instance().task(TaskCounter::currentBoxCount)); }, "the tasks");
    TaskReporter::instance().reportOpenBox();
    waitFor(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>()));
    // The button's place is read while the tip is on stage, since it can no longer be found there
    // once the tip has left.
    const QPointF button =
        find(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>()))->stageBounds().center();
    waitFor(NEWCOMER, 6s);
    advance(1s);
    shot("rewards/newcomer-over-task-tip");
    EXPECT_FALSE(sees(ofType<TopTipView>())) << "the tip has left";
    tapAt(button);
    advance(1s);
    EXPECT_TRUE(sees(NEWCOMER));
    EXPECT_EQ(registerRewardRemoved, 0);
    // Had the tap reached the tip's button, a claim for the task would be in the journal and the
    // task would not still be waiting for its reward.
    EXPECT_EQ(posts("taskNew/reward"), 0);
    EXPECT_EQ(TaskReporter::instance().task(TaskCounter::currentBoxCount)->status, TaskVO::STATUS_CAN_REWARD);
}

TEST_F(RewardChain, ALaterLoginOutsideTheStepsGoesStraightToTheDailyStep) {
    // The newcomer's steps run from 1 to 3, so these two lie just past either end.
    for (const int step : {4, 0}) {
        server.nextLogin("firstin", 0);
        server.nextLogin("diamond", 1);
        logInWithStep(step);
        advance(RANK_CHECK_DELAY + 0.5s);
        EXPECT_FALSE(sees(NEWCOMER)) << step;
        // Ends this round's chain before the next login starts its own, so each round adds one
        // rank check.
        logOut();
    }
    EXPECT_EQ(posts(TEXTS), 0);
    EXPECT_EQ(posts(DIAMOND_RANK), 2);
}

TEST_F(RewardChain, TheRankChecksOfALoginThatHasEndedNeverRun) {
    server.nextLogin("diamond", 1);
    server.nextLogin("football", 1);
    logInWithStep(0);
    // Half of the delay has passed, so the logout comes while both rank checks are still pending.
    advance(2s);
    logOut();

    // Another device address makes the next login a different guest's. Its answer has no activity
    // queued, so any rank check from here on could only come from the first login.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    logInWithStep(0);
    advance(RANK_CHECK_DELAY + 1s);
    EXPECT_EQ(posts(DIAMOND_RANK), 0) << "the second player's login has no diamond activity";
    EXPECT_EQ(posts(PENALTY_RANK), 0);
}

TEST_F(TutorialOffer, AtAFirstLoginWithADueStepItComesBeforeTheNewcomersReward) {
    server.nextLogin("diamond", 1);
    logInWithStep(1);
    waitFor(OFFER);
    advance(0.5s);
    shot("rewards/tutorial-offer-before-newcomer");
    EXPECT_FALSE(sees(NEWCOMER));
    // Counting requests catches a pop-up that is prepared behind the offer, which a look at the
    // screen alone would not show.
    EXPECT_EQ(posts(TEXTS), 0) << "the newcomer's pop-up asks for nothing while it waits";

    putOff();
    waitFor(NEWCOMER);
    EXPECT_FALSE(sees(OFFER));
    EXPECT_EQ(posts(TEXTS), 1);
    advance(1s);
    shot("rewards/newcomer-after-tutorial-offer");
    // A second longer than the delay, so a daily step started when the offer was put off would
    // have made its rank check by now.
    advance(RANK_CHECK_DELAY + 1s);
    EXPECT_FALSE(sees(DAILY));
    EXPECT_EQ(posts(DIAMOND_RANK), 0) << "the daily step waits for the newcomer's claim";
}

TEST_F(TutorialOffer, TheBackKeyPutsItOffAsLaterDoesAndTheNewcomersRewardFollows) {
    logInWithStep(1);
    waitFor(OFFER);
    advance(0.5s);
    pressBack();
    waitFor(NEWCOMER);
    EXPECT_FALSE(sees(OFFER));
    EXPECT_EQ(posts(TEXTS), 1);
}

TEST_F(TutorialOffer, WithoutADueStepItLeadsToTheDailyStep) {
    server.nextLogin("diamond", 1);
    server.nextLogin("loginReward", DAILY_REWARD);
    logInWithStep(0);
    waitFor(OFFER);
    // Five seconds without an answer to the offer, one more than the rank checks would need if the
    // daily step had not waited.
    advance(RANK_CHECK_DELAY + 1s);
    EXPECT_FALSE(sees(DAILY));
    EXPECT_EQ(posts(DIAMOND_RANK), 0) << "the daily step waits for the offer";

    putOff();
    waitFor(DAILY);
    EXPECT_FALSE(sees(NEWCOMER));
    EXPECT_EQ(posts(TEXTS), 0);
    advance(1.5s);
    shot("rewards/daily-page-after-tutorial-offer");
    // With the 1.5 s above this is 5.5 s after the daily page, enough for the one check that is
    // due.
    advance(RANK_CHECK_DELAY);
    EXPECT_EQ(posts(DIAMOND_RANK), 1);
}

TEST_F(TutorialOffer, ASecondNewAccountGetsAnOfferOfItsOwnAndOnlyItsChainGoesOn) {
    server.nextLogin("diamond", 1);
    logInWithStep(0);
    waitFor(OFFER);
    logOut();
    EXPECT_FALSE(sees(OFFER)) << "the offer ends with its login";

    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    server.nextLogin("diamond", 1);
    logInWithStep(0);
    // A first login proves that this is a new account, and not the first one logging in again.
    ASSERT_EQ(server.player().logins, 1);
    waitFor(OFFER);
    putOff();
    EXPECT_FALSE(sees(OFFER)) << "the first account's offer is not left behind";
    advance(RANK_CHECK_DELAY + 1s);
    // Both logins had a diamond activity, so a chain left over from the first account would make
    // this 2.
    EXPECT_EQ(posts(DIAMOND_RANK), 1) << "the first account's chain never goes on";
}

TEST_F(TutorialOffer, IsNoLongerMadeOnceItsRewardHasBeenPaid) {
    logInWithStep(0);
    waitFor(OFFER);
    EXPECT_TRUE(userField("newCourse").exists());
    putOff();
    // Goes straight to the offer's reward view, which spares the test from playing the tutorial.
    make<StartTutoriaPopup>()->showReceiveRewordPopup();
    tap(textOf("COMMON.TUTORIA_POPUP_RECEIVE_BTN"));
    waitUntil([&] { return model().getData(ModelKeys::USER_RECEIVED_TUTORIAL_REWARD); }, "the paid reward");
    logOut();

    // Makes the login count as a first one again, so that the offer stays away because its reward
    // was paid and not because the login is a later one.
    server.nextLogin("firstin", 1);
    logInWithStep(0);
    advance(1s);
    EXPECT_FALSE(userField("newCourse").exists());
    EXPECT_FALSE(sees(OFFER));
}

} // namespace cardora
