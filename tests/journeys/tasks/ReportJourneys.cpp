/*
 * Drives the task reporter directly with invented hands and deeds, without playing at a table, and
 * checks what comes out of it. The results are read in three places: the reporter's counters, the
 * requests that the server's journal recorded, and the share events sent through the context. Each
 * test logs in first and waits for the day's list, and from then on simulated time passes only as
 * the helpers advance it, which fixes the spacing between hands. The last test leaves the reporter
 * aside and checks how the icon cache treats a picture that arrives late.
 */
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "domain/activity/TaskVO.h"
#include "domain/notices/ShareCard.h"
#include "domain/room/LoginSuccData.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/icons/TaskIconCache.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

constexpr auto STATISTICS = "tj/game";
constexpr int TABLE = 1084;
constexpr int PRIMARY = LoginSuccData::ROOM_LEVEL_PRIMARY;
constexpr int NORMAL = LoginSuccData::ROOM_TYPE_NORMAL;
// Short enough for four wins in a row to fall well within a minute: the fourth comes 15 seconds
// after the first.
constexpr auto BETWEEN_HANDS = 5s;

/// The reports that the table, the tournaments, the friends' invitation, the treasure box and the social
/// network make, told to the reporter directly once the day's list is in.
class Reports : public Journey {
protected:
    void SetUp() override {
        logIn();
        waitUntil([] { return bool(reporter().task(TaskCounter::levelNum)); }, "the day's list");
        context().addEventListener(CommandEventNames::ROOM_FACEBOOK_SHARE,
                                   {this, [this](const ShareCard& card) { shares << card.feedId; }});
    }

    static TaskReporter& reporter() { return TaskReporter::instance(); }
    [[nodiscard]] static double count(TaskCounter counter) { return reporter().counter(counter); }

    // Reports one finished hand under a number not used before in the test, then lets the pause
    // pass. A positive net is a win and a negative one a loss.
    void hand(double net, int roomType = NORMAL, int level = PRIMARY) {
        reporter().reportGameOver(TABLE, roomType, level, ++handNumber, net);
        advance(BETWEEN_HANDS);
    }

    // Goes through every statistics request since the test began, so the result is a running total
    // for that type and not the number since the last call.
    [[nodiscard]] int statistics(int type) {
        int sent = 0;
        for (const auto& form : server.journal().requests(STATISTICS))
            sent += form.integer("type") == type ? 1 : 0;
        return sent;
    }

    int handNumber = 0;
    // The feed ids of the shares asked for, in the order of their events; repeats are kept, so the
    // length tells how often a share was offered.
    QStringList shares;
};

} // namespace

TEST_F(Reports, EachReportCountsItsOwnKind) {
    const struct {
        // Held as a function so that the report is made inside the loop, after the count before it
        // has been read.
        std::function<void()> report;
        TaskCounter counter;
        double change;
    } cases[] = {
        {[] { reporter().reportEnterIntoMatch(LoginSuccData::ROOM_TYPE_TOURNAMENT); },
         TaskCounter::enterIntoTournament, 1},
        {[] { reporter().reportEnterIntoMatch(LoginSuccData::ROOM_TYPE_KNOCKOUT); },
         TaskCounter::enterIntoKnockout, 1},
        {[] { reporter().reportWinKnockout(); }, TaskCounter::winKnockout, 1},
        {[] { reporter().reportInviteFriend(3); }, TaskCounter::inviteFriendsCount, 3},
        {[] { reporter().reportOpenBox(); }, TaskCounter::currentBoxCount, 1},
        {[] { reporter().reportShare(); }, TaskCounter::sharesCount, 1},
        {[] { reporter().reportUserPay(2.5); }, TaskCounter::currentPayCount, 2.5},
    };
    // Compares the change and not the total, so a count that is already above zero does not
    // disturb a case.
    for (const auto& [report, counter, change] : cases) {
        const double before = count(counter);
        report();
        EXPECT_DOUBLE_EQ(count(counter), before + change) << int(counter);
    }

    const double tournaments = count(TaskCounter::enterIntoTournament);
    const double knockouts = count(TaskCounter::enterIntoKnockout);
    reporter().reportEnterIntoMatch(5);
    EXPECT_EQ(count(TaskCounter::enterIntoTournament), tournaments) << "a promotion room is no match";
    EXPECT_EQ(count(TaskCounter::enterIntoKnockout), knockouts);
}

TEST_F(Reports, HandsOfMatchRoomsCountNothing) {
    for (const int roomType : {3, 4, 5, 98, 99})
        hand(1'000, roomType);
    EXPECT_EQ(count(TaskCounter::currentPokerCount), 0);
    EXPECT_EQ(count(TaskCounter::currentWinCount), 0);
    EXPECT_EQ(reporter().handsForActivity(TaskCounters::Hands::DOLL), 0);
    hand(1'000);
    hand(1'000);
    // Had the five match hands counted as wins, seven in a row would have made three pairs here
    // instead of one.
    EXPECT_EQ(count(TaskCounter::twoWinningStreak), 1) << "nor did they break or start a streak";
}

// Ten won hands five seconds apart: a quick streak on the fourth and the eighth, a long one on the tenth,
// shares on the fifth, the seventh and the tenth; a lost hand then ends every streak.
TEST_F(Reports, TenWinsInARowMakeTheirStreaksStatisticsAndShares) {
    for (int won = 0; won < 10; ++won)
        hand(2'000);
    // A pair is used up once counted: ten wins make 10 / 2 = 5 pairs, not nine overlapping ones.
    // Likewise threes end at the third, sixth and ninth win.
    EXPECT_EQ(count(TaskCounter::twoWinningStreak), 5);
    EXPECT_EQ(count(TaskCounter::threeWinningStreak), 3);
    // The chips of a single hand, not the sum of 20,000 over the ten.
    EXPECT_EQ(count(TaskCounter::roundWinChips), 2'000);
    EXPECT_EQ(statistics(1), 2);
    EXPECT_EQ(statistics(2), 1);
    EXPECT_EQ(shares, QStringList({"winningStreak", "winningStreak", "winningStreak"}));
    EXPECT_EQ(server.journal().last(STATISTICS).integer("tid"), TABLE);

    hand(-500);
    hand(2'000);
    EXPECT_EQ(count(TaskCounter::twoWinningStreak), 5) << "the loss ended the pair";
    // Lost hands count as played too: ten wins, the loss and the last win.
    EXPECT_EQ(count(TaskCounter::currentPokerCount), 12);
}

TEST_F(Reports, FourWinsAMinuteApartAndMoreMakeNoQuickStreak) {
    for (int won = 0; won < 4; ++won) {
        hand(2'000);
        // With the pause inside the helper the wins are 25 seconds apart, so the fourth comes 75
        // seconds after the first.
        advance(20s);
    }
    EXPECT_EQ(statistics(1), 0) << "the fourth came more than a minute after the first";
}

TEST_F(Reports, TheDollHearsOfTheEleventhHandAndTheSpringOfTheTenthOfItsGroup) {
    userData()->set("dollOpen", 1);
    for (int played = 0; played < 10; ++played)
        hand(-100);
    EXPECT_EQ(server.journal().count("doll/report"), 0);
    hand(-100);
    EXPECT_EQ(server.journal().count("doll/report"), 1);

    userData()->set("dollOpen", 3);
    for (int played = 0; played < 9; ++played)
        hand(-100, NORMAL, LoginSuccData::ROOM_LEVEL_SENIOR);
    // The eleven primary hands played before do not shorten the wait; nine senior hands alone are
    // still one too few.
    EXPECT_EQ(server.journal().count("spring/report"), 0);
    hand(-100, NORMAL, LoginSuccData::ROOM_LEVEL_SENIOR);
    EXPECT_EQ(server.journal().count("spring/report"), 1);
    // The journal keeps its total, so this is the one report sent earlier and the senior hands
    // added none.
    EXPECT_EQ(server.journal().count("doll/report"), 1) << "the doll is not open now";
}

TEST_F(Reports, AnotherPlayersFirstWinStartsItsOwnStreak) {
    hand(2'000);
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // Written before the login, since it is what makes the next login a different player.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:0b");
    logIn();
    waitUntil([] { return bool(reporter().task(TaskCounter::levelNum)); }, "the second player's list");
    hand(2'000);
    // A streak carried over from the first player would make this win the second in a row and give
    // 1.
    EXPECT_EQ(count(TaskCounter::twoWinningStreak), 0) << "the first player's win is not this one's";
    hand(2'000);
    EXPECT_EQ(count(TaskCounter::twoWinningStreak), 1);
}

// A picture that comes after its container was given another task is kept for that task, and not shown
// in the container.
TEST_F(Reports, AnIconThatComesTooLateIsKeptButNotShown) {
    const TaskVO late{.id = 113};
    const TaskVO current{.id = 114};
    // Only the first request for this picture is held back, so the other task's icon reaches the
    // container before it.
    server.on("images/mobileTask/113.png").delay(3s).once();
    const auto row = make<Sprite>();
    TaskIconCache::instance().addIcon(late, row, 56, 56);
    TaskIconCache::instance().addIcon(current, row, 56, 56);
    // Longer than the delay, so the late picture has arrived by the time the container is checked.
    advance(4s);
    ASSERT_EQ(row->numChildren(), 1) << "only the icon that it waits for";

    const auto textureIn = [](const Sprite& container) {
        return std::dynamic_pointer_cast<Image>(container.childAt(0))->texture();
    };
    const auto tip = make<Sprite>();
    bool isComplete = false;
    // Listens before asking for the icon, because a kept picture completes within the call itself;
    // no time is advanced before the check.
    tip->addEventListener(TaskIconCache::COMPLETE, {this, [&] { isComplete = true; }});
    TaskIconCache::instance().addIcon(late, tip, 56, 56);
    EXPECT_TRUE(isComplete) << "the late icon was kept";
    ASSERT_EQ(tip->numChildren(), 1);
    EXPECT_NE(textureIn(*tip), textureIn(*row)) << "the row shows the task that it was given last";
}

} // namespace cardora
