/*
 * Plays the penalty kick game against the test server: rounds and their reports, milestone gifts,
 * lost requests, a change of account and the rankings. A test that needs certain chances or goals
 * writes them into the server's PenaltyState before it opens the game, since the game asks for
 * them on opening. Tapping play starts a count-in, then kicks are accepted until the clock runs
 * out, and the round's goals go to the server in a report. Checks compare both sides: the
 * counters, labels and sounds of the game with the journal of requests and the totals the server
 * keeps.
 */
#include "devserver/features/PenaltyState.h"
#include "domain/UIEventNames.h"
#include "features/penalty/PenaltyKickGame.h"
#include "features/penalty/popups/PenaltyKickPopUp.h"
#include "features/penalty/popups/PenaltyKickRankingPopUp.h"
#include "features/penalty/widgets/GoalProgressBar.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Random.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/journeys/penalty/PenaltyKicks.h"
#include "tests/support/RecordedSounds.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr auto INFO = "mobileCup/info";
constexpr auto REPORT = "mobileCup/report";
constexpr auto CLAIM = "mobileCup/stepReward";
constexpr auto RANK_DATA = "mobileCup/rankData";
constexpr auto TOP_RANK = "mobileCup/topRank";
/// From play to "go", and from "go" to the clock's zero.
constexpr auto COUNT_IN = 3s;
constexpr auto ROUND = 10s;
/// Enough for any kicked ball to be judged.
constexpr auto LANDING = 0.6s;
constexpr double SWIPE_RISE = 180;

class PenaltyKickJourney : public ActivityJourney {
public:
    PenaltyKicks kicks{*this};

    /// Today's: what a test sets is not renewed by the first request of the day.
    devserver::PenaltyState& penaltyOfPlayer() {
        // The reference belongs to whoever is logged in now, so ask again after a change of
        // account. A state that already has a day is left as it is.
        auto& penalty = server.player().state.get<devserver::PenaltyState>();
        if (penalty.day == 0)
            penalty.day = server.world().calendar.today();
        return penalty;
    }

    // The extra second lets the info answer arrive, so that chances and goals can be read right
    // after this returns.
    void openGame() {
        context().dispatchEventWith(UIEventNames::SHOW_PENALTY_KICK_POPUP);
        waitFor(ofType<PenaltyKickGame>());
        advance(1s);
    }

    [[nodiscard]] Ref<PenaltyKickGame> game() const { return find<PenaltyKickGame>(); }

    // Spends one chance and returns a moment after kicks open. A failed ASSERT leaves just this
    // helper, not the calling test, which goes on with the failure recorded.
    void play() {
        tap(named("play"));
        advance(COUNT_IN);
        ASSERT_TRUE(game()->acceptsKicks());
        advance(0.1s);
    }

    void kickToward(double aimX) { kicks.kickToward(aimX); }
    [[nodiscard]] QRectF keeperBoxAtLanding() const { return kicks.keeperBoxAtLanding(); }
    [[nodiscard]] double openSpot() const { return kicks.openSpot(); }

    [[nodiscard]] QString chanceText() const { return refCast<Label>(find(named("chances")))->text(); }

    [[nodiscard]] double goalLeft() const { return kicks.goalLeft(); }

    // The index is the tab's place in the localized list: 0 is today, 1 the masters, 2 yesterday.
    // The requests number differently: today sends type 0 and yesterday type 1, while the masters
    // use a request of their own.
    void tapTab(int index) {
        tap(text(Localization::getArrayText("ACTIVITY.ACT_PENALTY_KICK_RANKING_ITEM", index))
                .within(ofType<PenaltyKickRankingPopUp>()));
        advance(0.5s);
    }
};

} // namespace

TEST_F(PenaltyKickJourney, ARoundOfKicksScoresReportsOnceAndShowsTheReward) {
    logIn();
    penaltyOfPlayer().chances = 2;
    penaltyOfPlayer().total = 8;
    penaltyOfPlayer().nextReportText = "2.000 chip";
    openGame();
    EXPECT_EQ(game()->chances(), 2);
    EXPECT_EQ(game()->totalGoalCount(), 8);
    EXPECT_EQ(chanceText(), "2");
    EXPECT_EQ(game()->progressBar().labelText(0), "10");
    // The segment shrinks as goals come in: with 8 of 10 scored, 2 are missing, so its height is
    // 12 + 68 * 0.2 = 25.6. With no goals it is the full 80.
    EXPECT_DOUBLE_EQ(game()->progressBar().segmentHeight(0), 12 + 68 * 2.0 / 10);
    shot("penalty/opened");

    tap(named("play"));
    // Half of the count-in: the chance is already spent, though no ball can be kicked yet.
    advance(1.5s);
    EXPECT_EQ(game()->chances(), 1);
    EXPECT_FALSE(game()->acceptsKicks()) << "kicks wait for the count-in";
    shot("penalty/count-in");
    advance(1.5s);
    ASSERT_TRUE(game()->acceptsKicks());
    EXPECT_EQ(sounds().count("football_start"), 1);

    // A ball aimed clear of the keeper goes in.
    kickToward(openSpot());
    ASSERT_EQ(game()->roundGoalCount(), 1);
    // The second goal brings the total to 8 + 2 = 10, the first milestone, which the gift checks
    // below rely on.
    kickToward(openSpot());
    ASSERT_EQ(game()->roundGoalCount(), 2);
    EXPECT_TRUE(game()->progressBar().isGiftShown(0))
        << "ten goals reach the first milestone before any report";
    const int goals = game()->roundGoalCount();
    EXPECT_EQ(game()->totalGoalCount(), 8 + goals);
    shot("penalty/goal");

    kickToward(stageWidth() / 2 + game()->goalWidth());
    EXPECT_EQ(game()->roundGoalCount(), goals) << "a wide ball";

    const int blocks = sounds().count("football_block");
    kickToward(keeperBoxAtLanding().center().x());
    EXPECT_EQ(sounds().count("football_block"), blocks + 1) << "the keeper saves it";
    EXPECT_EQ(game()->roundGoalCount(), goals);

    // The two sounds are added up, so a save beside the post counts as well as a strike on it;
    // exactly one of them must be heard.
    const int posts = sounds().count("football_goalpost") + sounds().count("football_block");
    kickToward(goalLeft() - layoutScale(14));
    EXPECT_EQ(sounds().count("football_goalpost") + sounds().count("football_block"), posts + 1)
        << "a ball just wide of the goal still strikes the post";
    EXPECT_EQ(game()->roundGoalCount(), goals);

    // A swipe that starts too high kicks nothing.
    const int kicks = sounds().count("football_kickball");
    // Same rise as a real kick, but starting 260 design pixels above the bottom instead of 60, so
    // the starting point alone decides.
    const QPointF high{stageWidth() / 2, stageHeight() - layoutScale(260)};
    flick(high, high - QPointF(0, layoutScale(SWIPE_RISE)));
    advance(LANDING);
    EXPECT_EQ(sounds().count("football_kickball"), kicks);

    // Zero means that time is up but the round is still open for balls in the air. The report
    // follows within the next second, and other journeys wait for a value below zero as the sign
    // of it.
    waitUntil([this] { return game()->countDownTime() == 0; }, "the end of the round", ROUND);
    EXPECT_FALSE(game()->acceptsKicks());
    EXPECT_EQ(server.journal().count(REPORT), 0) << "balls in flight still count";
    shot("penalty/time-up");
    advance(1s);
    ASSERT_EQ(server.journal().count(REPORT), 1);
    EXPECT_EQ(server.journal().requests(REPORT).front().integer("num"), goals);
    waitFor(textOf("ACTIVITY.ACT_PENALTY_KICK_ROUND_REWARD", "2.000 chip").within(ofType<Dialog>()));
    EXPECT_EQ(penaltyOfPlayer().total, 8 + goals);
    shot("penalty/reward");
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(2s);
    EXPECT_TRUE(refCast<Button>(find(named("play")))->isEnabled());

    // The milestone's gift is claimed with a tap, and stays claimed.
    EXPECT_EQ(game()->progressBar().labelText(0),
              Localization::getText("ACTIVITY.ACT_PENALTY_KICK_CAN_REWARD"));
    server.on(CLAIM).refuse().once();
    tap(picture("newer_reward_page_secondDay_Light"));
    advance(1s);
    EXPECT_TRUE(game()->progressBar().isGiftShown(0)) << "a failed claim leaves the gift";
    tap(picture("newer_reward_page_secondDay_Light"));
    waitFor(textOf("COMMON.GET_REWARD", "20,000 chip").within(ofType<Dialog>()));
    // Steps in the request count from 1, while the progress bar and the server's list count from
    // 0, so step 1 is index 0. A claimed step is stored as 2.
    EXPECT_EQ(server.journal().requests(CLAIM).back().integer("step"), 1);
    EXPECT_FALSE(game()->progressBar().isGiftShown(0));
    EXPECT_EQ(game()->progressBar().labelText(0),
              Localization::getText("ACTIVITY.ACT_PENALTY_KICK_GOT_REWARD"));
    EXPECT_EQ(penaltyOfPlayer().steps[0], 2);
    shot("penalty/gift-claimed");
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(1s);
    shot("penalty/milestone-claimed");
}

TEST_F(PenaltyKickJourney, AReportThatTimesOutIsRepeatedWithItsOwnGoalsAfterTheNextRoundBegan) {
    logIn();
    openGame();
    play();
    kickToward(openSpot());
    kickToward(openSpot());
    ASSERT_EQ(game()->roundGoalCount(), 2);
    // The first report gets no answer at all and its goals are not added on the server, so they
    // must come from the repeat.
    server.on(REPORT).silence().once();
    waitUntil([this] { return game()->countDownTime() < 0; }, "the first round's report");
    waitUntil([this] { return sees(named("play")) && refCast<Button>(find(named("play")))->isEnabled(); },
              "the play button");
    play();
    kickToward(openSpot());
    ASSERT_EQ(game()->roundGoalCount(), 1);
    ASSERT_EQ(server.journal().count(REPORT), 1);
    // Long enough for the second round to end and for the first report to time out. The total
    // becomes 1 + 2 = 3: the goals stay with their own round, although the screen's counter has
    // moved on to the second one's.
    advance(20s);
    std::vector<int> sent;
    for (const auto& report : server.journal().requests(REPORT))
        sent.push_back(report.integer("num"));
    EXPECT_EQ(sent, (std::vector<int>{2, 1, 2})) << "the lost report, the second round's, and the repeat";
    EXPECT_EQ(penaltyOfPlayer().total, 3);
}

TEST_F(PenaltyKickJourney, AFailingInfoTipsOnceAfterFiveTriesAndLeavesNothingToPlay) {
    logIn();
    // Without once() the refusal holds for every request, so the count of five below is where the
    // game gives up, not where the server recovers.
    server.on(INFO).refuse();
    openGame();
    expectTip("COMMON.BAD_NETWORK");
    advance(5s);
    EXPECT_EQ(server.journal().count(INFO), 5);
    tap(named("play"));
    expectTip("ACTIVITY.ACT_PENALTY_KICK_CAN_NOT_PLAY");
    EXPECT_EQ(chanceText(), "0");
    shot("penalty/no-info");
}

TEST_F(PenaltyKickJourney, ClosingInTheCountInReportsNoGoalsAndTheNextAccountSeesOnlyItsOwn) {
    logIn();
    penaltyOfPlayer().total = 25;
    openGame();
    tap(named("play"));
    // One of the three seconds of the count-in has passed, so the start sound would still be due
    // two seconds later if closing did not cancel it.
    advance(1s);
    pressBack();
    advance(0.1s);
    EXPECT_EQ(count(ofType<PenaltyKickGame>()), 0);
    ASSERT_EQ(server.journal().count(REPORT), 1);
    EXPECT_EQ(server.journal().requests(REPORT).front().integer("num"), 0);
    sounds().clear();
    advance(5s);
    EXPECT_EQ(sounds().count("football_start"), 0) << "no round starts after the closing";
    EXPECT_EQ(sounds().count("football_over"), 0);

    // A logout mid-round sends nothing, and the next player starts from their own counts.
    openGame();
    play();
    logInAsAnotherPlayer();
    // The one report is the earlier closing's; the round cut off by the logout adds none.
    EXPECT_EQ(server.journal().count(REPORT), 1);
    penaltyOfPlayer().chances = 1;
    openGame();
    EXPECT_EQ(game()->totalGoalCount(), 0);
    EXPECT_EQ(game()->chances(), 1);
    EXPECT_EQ(game()->roundGoalCount(), 0);
    EXPECT_FALSE(game()->acceptsKicks());
    EXPECT_DOUBLE_EQ(game()->progressBar().segmentHeight(0), 80);
}

// Today's and yesterday's tabs rank the goals of their day, the masters' the goals of all time.
TEST_F(PenaltyKickJourney, TheRulesAndTheThreeRankingsOpenFromTheirButtonsAndALateRankingIsDropped) {
    logIn();
    const qint64 today = server.world().calendar.today();
    // The whole state is replaced, and both days get the same goals, so today's and yesterday's
    // rankings show the same rows.
    const auto scored = [today](devserver::PenaltyState& penalty, int goals) {
        penalty = {.total = goals, .goalsDay = today, .goalsOfTheDay = goals, .goalsOfTheDayBefore = goals};
    };
    scored(penaltyOfPlayer(), 12);
    int others = 0;
    devserver::Account* master = nullptr;
    // Seven accounts get 40, 36 and so on down to 16, all above the player's 12, who is therefore
    // last of eight. The next account becomes the master: with 90 goals in total but none on these
    // days, it shows up in the ranking of all time alone.
    for (auto& [uid, account] : server.world().accounts()) {
        if (&account != &server.player() && others < 7)
            scored(account.state.get<devserver::PenaltyState>(), 40 - 4 * others++);
        else if (&account != &server.player() && !master)
            master = &account;
    }
    ASSERT_TRUE(master);
    master->state.get<devserver::PenaltyState>().total = 90;
    openGame();

    tap(named("rules"));
    advance(1s);
    ASSERT_TRUE(sees(ofType<PenaltyKickPopUp>()));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_PENALTY_KICK_RULE_TITLE").within(ofType<PenaltyKickPopUp>())));
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACT_PENALTY_KICK_RULE_CONTENT").within(ofType<PenaltyKickPopUp>())));
    shot("penalty/rules");
    pressBack();
    advance(1s);
    EXPECT_FALSE(sees(ofType<PenaltyKickPopUp>()));
    EXPECT_TRUE(sees(ofType<PenaltyKickGame>())) << "the back key closes the rules only";

    tap(named("ranking"));
    advance(1s);
    const auto ranking = find<PenaltyKickRankingPopUp>();
    EXPECT_EQ(server.journal().count(RANK_DATA), 1);
    ASSERT_EQ(ranking->rows().size(), 8u);
    EXPECT_EQ(ranking->rows().front().num, "40");
    EXPECT_EQ(ranking->rows().back().nick, server.player().nick);
    EXPECT_EQ(ranking->rows().back().num, "12");
    shot("penalty/ranking-today");

    // The best of all time, asked for and then left for yesterday's before it answers.
    const Value late = Value::array({Value::object({{"rank", 1}, {"nick", "Muộn"}, {"num", 99}})});
    // The answer comes after two seconds, when yesterday's tab has been open for about a second
    // and a half and has already been told that it has no ranking.
    server.on(TOP_RANK).reply(Value::object({{"ret", 1}, {"data", late}})).delay(2s).once();
    server.on(RANK_DATA).reply(Value::object({{"ret", 0}})).once();
    tapTab(1);
    EXPECT_EQ(server.journal().count(TOP_RANK), 1);
    tapTab(2);
    EXPECT_EQ(server.journal().requests(RANK_DATA).back().integer("type"), 1);
    EXPECT_TRUE(ranking->rows().empty()) << "no ranking for yesterday";
    advance(3s);
    EXPECT_TRUE(ranking->rows().empty()) << "the late reply of the tab left is dropped";
    EXPECT_FALSE(sees(text("Muộn")));

    // Closed and opened again, it asks for the tab it was left on.
    pressBack();
    advance(1s);
    EXPECT_FALSE(sees(ofType<PenaltyKickRankingPopUp>()));
    tap(named("ranking"));
    advance(1s);
    EXPECT_EQ(server.journal().requests(RANK_DATA).back().integer("type"), 1);
    EXPECT_EQ(ranking->rows().size(), 8u);
    EXPECT_EQ(ranking->rows().front().num, "40");
    tapTab(1);
    advance(1s);
    ASSERT_EQ(ranking->rows().size(), 9u) << "a master who has not kicked these two days";
    EXPECT_EQ(ranking->rows().front().nick, master->nick);
    EXPECT_EQ(ranking->rows().front().num, "90");
    shot("penalty/ranking-masters");

    // A day on which nobody has scored says so instead of showing a blank list.
    server.on(RANK_DATA).reply(Value::object({{"ret", 1}, {"data", Value::array()}})).once();
    tapTab(0);
    advance(1s);
    EXPECT_TRUE(ranking->rows().empty());
    EXPECT_TRUE(sees(textOf("RANKING.NO_RANKING_DATA_HINT").within(ofType<PenaltyKickRankingPopUp>())));
    shot("penalty/ranking-nobody");

    // Opened again while the ranking cannot be fetched, it keeps saying so, as it keeps the rows it showed.
    server.on(RANK_DATA).refuse().once();
    pressBack();
    advance(1s);
    tap(named("ranking"));
    advance(1s);
    EXPECT_EQ(server.journal().requests(RANK_DATA).back().integer("type"), 0);
    EXPECT_TRUE(sees(textOf("RANKING.NO_RANKING_DATA_HINT").within(ofType<PenaltyKickRankingPopUp>())));
}

// Seeded rounds of seeded kicks, into the net, wide, at the posts and the keeper: each report tells the goals
// that the screen counted, and the total stays the server's.
TEST_F(PenaltyKickJourney, OverFiftySeededRoundsEachReportTellsTheGoalsOnTheScreen) {
    constexpr int ROUNDS = 50;
    constexpr int MOST_KICKS = 7;
    constexpr double WIDE_OF_THE_GOAL = 0.3;
    // A fixed seed repeats the same choices on each run, so a failing round can be played again.
    Random chance(2030);
    logIn();
    penaltyOfPlayer().chances = ROUNDS;
    openGame();
    int scored = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        play();
        const int kicks = chance.between(0, MOST_KICKS);
        for (int kick = 0; kick < kicks; ++kick) {
            // Half of the draws pick a share of the goal's width from -0.3 to 1.3; 1.1, for
            // example, aims a tenth of the width beyond the right post. Any negative share, drawn
            // or the -1 of the other half, becomes one fixed aim to the left, 0.3 of the width
            // wide.
            const double share = chance.chance(0.5) ? chance.between(-30, 130) / 100.0 : -1;
            const double aim = share >= 0 ? goalLeft() + game()->goalWidth() * share
                                          : goalLeft() - game()->goalWidth() * WIDE_OF_THE_GOAL;
            kickToward(chance.chance(0.5) ? aim : openSpot());
        }
        waitUntil([this] { return game()->countDownTime() < 0; }, "the round's end");
        advance(0.5s);
        ASSERT_EQ(server.journal().count(REPORT), round + 1);
        const int num = server.journal().requests(REPORT).back().integer("num");
        ASSERT_EQ(num, game()->roundGoalCount()) << "round " << round;
        scored += num;
        waitUntil([this] { return sees(named("play")) && refCast<Button>(find(named("play")))->isEnabled(); },
                  "the play button");
        advance(0.5s);
        if (sees(ofType<Dialog>())) {
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
            advance(0.5s);
        }
        ASSERT_EQ(game()->totalGoalCount(), penaltyOfPlayer().total) << "round " << round;
    }
    EXPECT_EQ(penaltyOfPlayer().total, scored);
    // Guards against rounds that agree merely because hardly anything was scored: more than one
    // goal a round is expected on average.
    EXPECT_GT(scored, ROUNDS);
}

} // namespace cardora
