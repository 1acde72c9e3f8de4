#include "devserver/features/TaskBook.h"
#include "devserver/world/Deeds.h"
#include "domain/ModelKeys.h"
#include "domain/activity/TaskVO.h"
#include "features/lobby/userbar/TaskProgressRow.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/popups/ActivityTaskPopupPage.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "features/tasks/rows/RoomTaskItemRender.h"
#include "features/tasks/rows/TaskItemRenderer.h"
#include "framework/model/Model.h"
#include "platform/widgets/List.h"
#include "tests/support/TableJourney.h"
#include "tests/support/TaskRows.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr auto CLAIM = "taskNew/reward";
/// From a hand's end until the table has paid it out and reported it.
constexpr auto PAID_OUT = 8s;
/// Long enough for every tip of a task done to have played.
constexpr auto TIPS_PLAYED = 60s;
constexpr qint64 BIG_RAISE = 6'000'000;

/// Three hands that the player wins at an intermediate table, the last one by a big raise that is called.
const devserver::Stage THREE_WINS{
    .rules = {.seats = 2, .smallBlind = 50'000, .field = devserver::Field::Intermediate},
    .opponents = {{.seat = 2, .chips = 20'000'000}},
    .deals = {{.player = "As Ac", .seats = {{2, "7h 2d"}}, .board = "Kd 9c 4s 3h Jc"},
              {.player = "Ks Kc", .seats = {{2, "7d 2h"}}, .board = "Ad 9h 4c 3s Jh"},
              {.player = "Qs Qc", .seats = {{2, "7s 2c"}}, .board = "Ah 9s 4d 3c Js"}},
};

/// Two hands that the player wins heads-up at a cash table, and a third one for after a new login.
const devserver::Stage TWO_WINS{
    .opponents = {{.seat = 2, .chips = 2'000'000}},
    .deals = {{.player = "As Ac", .seats = {{2, "7h 2d"}}, .board = "Kd 9c 4s 3h Jc"},
              {.player = "Ks Kc", .seats = {{2, "7d 2h"}}, .board = "Ad 9h 4c 3s Jh"}},
};
const devserver::Stage ONE_WIN{
    .opponents = {{.seat = 2, .chips = 2'000'000}},
    .deals = {{.player = "Qs Qc", .seats = {{2, "7s 2c"}}, .board = "Ah 9s 4d 3c Js"}},
};

/// The tasks that those hands complete, by their key, and the game's counter for each.
struct Done {
    const char* key;
    TaskCounter counter;
};
constexpr std::array<Done, 6> DONE_BY_THREE_WINS{{
    {"wins", TaskCounter::currentWinCount},
    {"twoWinningStreak", TaskCounter::twoWinningStreak},
    {"threeWinningStreak", TaskCounter::threeWinningStreak},
    {"pokers", TaskCounter::currentPokerCount},
    {"maxWinChips", TaskCounter::roundWinChips},
    {"middleWins", TaskCounter::middleWinCount},
}};

/// The chips of a reward as the servers announce it, "10,000 chip".
qint64 announced(const TaskVO& task) {
    return task.reward.section(' ', 0, 0).remove(',').toLongLong();
}

class PaidTasks : public TableJourney {
protected:
    [[nodiscard]] static Ref<TaskVO> task(TaskCounter counter) {
        return TaskReporter::instance().task(counter);
    }

    void playHand(std::optional<qint64> raise = {}) {
        if (raise)
            act(Move::raiseTo(*raise));
        callDown();
        waitForGameOver();
        advance(PAID_OUT);
    }

    void openPanel() {
        tap(picture("room-head-icon-task"));
        waitFor(ofType<RoomTaskPopUp>());
        advance(0.5s);
    }

    /// Claims the task from its row, and returns what the servers paid for it.
    qint64 claimFromItsRow(const TaskVO& claimed) {
        const qint64 before = server.world().balance(server.player());
        const int claims = server.journal().count(CLAIM);
        auto& list = static_cast<List<Ref<TaskVO>>&>(
            *find(ofType<List<Ref<TaskVO>>>().within(ofType<RoomTaskPopUp>())));
        const auto& shown = list.items();
        const auto index =
            std::ranges::find_if(shown, [&](const auto& each) { return each->id == claimed.id; });
        list.scrollToIndex(int(index - shown.begin()));
        advance(0.5s);
        tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD")
                .within(taskRow<RoomTaskItemRender>(*this, claimed.id)));
        waitUntil([&] { return server.journal().count(CLAIM) == claims + 1; }, "the claim");
        advance(1s);
        return server.world().balance(server.player()) - before;
    }
};

} // namespace

// Every task that the hands complete is counted alike by the game and the servers, and each claim pays what
// its row announces.
TEST_F(PaidTasks, ThreeWinsInARowAtAnIntermediateTablePayEachTaskTheyCompleteAsAnnounced) {
    devserver::Table& table = sitAt(THREE_WINS);
    playHand();
    playHand();
    table.rules.pause = 1h;
    playHand(BIG_RAISE);
    advance(TIPS_PLAYED);
    shot("tasks/three-wins-done");
    openPanel();
    shot("tasks/three-wins-panel");
    for (const Done& done : DONE_BY_THREE_WINS) {
        const Ref<TaskVO> record = task(done.counter);
        ASSERT_TRUE(record) << done.key;
        EXPECT_EQ(record->status, TaskVO::STATUS_CAN_REWARD) << done.key;
        EXPECT_EQ(TaskReporter::instance().counter(done.counter),
                  devserver::seenToday(server.player(), done.key).value_or(-1))
            << done.key << ": the game and the servers count alike";
        EXPECT_EQ(claimFromItsRow(*record), announced(*record)) << done.key;
    }
    EXPECT_FALSE(sees(textOf("ACTIVITY.ACT_TASK_CLAIM_REFUSED")));
}

// A winning streak runs within one login, for the game as for the servers: the same player who logs in
// again after two wins begins it again, so a third win completes no streak of three that would then be
// refused at its claim.
TEST_F(PaidTasks, TheSamePlayerLoggingInAgainMidStreakBeginsTheStreakAgain) {
    sitAt(TWO_WINS);
    playHand();
    playHand();
    ASSERT_EQ(task(TaskCounter::twoWinningStreak)->status, TaskVO::STATUS_CAN_REWARD);
    const QString player = userField("uid").toString();

    logOut();
    logIn();
    ASSERT_EQ(userField("uid").toString(), player) << "the same account";
    waitUntil([] { return bool(task(TaskCounter::threeWinningStreak)); }, "the day's list");
    sitAt(ONE_WIN).rules.pause = 1h;
    playHand();
    advance(TIPS_PLAYED);
    openPanel();
    shot("tasks/third-win-after-a-new-login");

    const struct {
        Done done;
        double count;
    } counts[] = {
        {{"wins", TaskCounter::currentWinCount}, 3},
        {{"twoWinningStreak", TaskCounter::twoWinningStreak}, 1},
        {{"threeWinningStreak", TaskCounter::threeWinningStreak}, 0},
    };
    for (const auto& [done, expected] : counts) {
        EXPECT_EQ(TaskReporter::instance().counter(done.counter), expected) << done.key;
        EXPECT_EQ(TaskReporter::instance().counter(done.counter),
                  devserver::seenToday(server.player(), done.key).value_or(-1))
            << done.key << ": the game and the servers count alike";
    }
    EXPECT_EQ(task(TaskCounter::threeWinningStreak)->status, TaskVO::STATUS_UNDER_WAY);
}

// A payment is what the servers take, so they count it; an invitation too, and until one is sent the task
// that claims its own way cannot be claimed; once claimed it stays claimed in the next list.
TEST_F(PaidTasks, APaymentAndAnInvitationArePaidOnceSeenAndAClaimedTaskStaysClaimed) {
    enterLobby();
    waitUntil([] { return bool(task(TaskCounter::inviteFriendsCount)); }, "the day's list");
    EXPECT_EQ(task(TaskCounter::inviteFriendsCount)->status, TaskVO::STATUS_UNDER_WAY) << "no invitation yet";

    devserver::countPayment(server.world(), server.player(), 22'000);
    advance(1s);
    EXPECT_DOUBLE_EQ(TaskReporter::instance().counter(TaskCounter::currentPayCount), 22'000);
    ++server.player().state.get<devserver::Deeds>().invitations;
    TaskReporter::instance().getTaskListAll();
    advance(1s);
    ASSERT_EQ(task(TaskCounter::inviteFriendsCount)->status, TaskVO::STATUS_CAN_REWARD);

    tap(exactly(find(ofType<TaskProgressRow>())));
    waitFor(ofType<ActivityTaskPopupPage>());
    advance(1s);
    for (const TaskCounter counter : {TaskCounter::currentPayCount, TaskCounter::inviteFriendsCount}) {
        const Ref<TaskVO> claimed = task(counter);
        const qint64 before = server.world().balance(server.player());
        tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<TaskItemRenderer>(*this, claimed->id)));
        advance(1s);
        if (sees(ofType<Dialog>()))
            tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        advance(2s);
        EXPECT_EQ(server.world().balance(server.player()) - before, announced(*claimed));
    }

    TaskReporter::instance().getTaskListAll();
    advance(2s);
    EXPECT_EQ(task(TaskCounter::inviteFriendsCount)->status, TaskVO::STATUS_FINISHED)
        << "a claimed task does not come back under way";
    EXPECT_EQ(task(TaskCounter::currentPayCount)->status, TaskVO::STATUS_FINISHED);
}

} // namespace cardora
