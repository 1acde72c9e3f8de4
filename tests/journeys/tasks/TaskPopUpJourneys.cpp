/*
 * Drives the lobby's daily task pop-up and the table's task panel with taps, against a test server
 * whose replies can be replaced. Progress enters in two ways: through the server's own player
 * state, which reaches the game with a list, or through TaskReporter's report calls, which the
 * game counts by itself. The tests then claim from a row found by its task id, or from a tip, and
 * compare what is shown with the model and with the requests in the server's journal. A
 * replacement reply has to be set before the tap or call that sends its request.
 */
#include "devserver/world/Deeds.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "features/lobby/userbar/TaskProgressRow.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/popups/ActivityTaskPopupPage.h"
#include "features/tasks/popups/RoomTaskPopUp.h"
#include "features/tasks/rows/RoomTaskItemRender.h"
#include "features/tasks/rows/TaskItemProgress.h"
#include "features/tasks/rows/TaskItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/widgets/List.h"
#include "tests/support/TableJourney.h"
#include "tests/support/TaskRows.h"
#include "ui/popups/Dialog.h"
#include "ui/tips/TopTipView.h"

namespace cardora {

namespace {

constexpr auto CLAIM = "taskNew/reward";
constexpr auto INVITE_CLAIM = "taskNew/invite";
constexpr int LEVEL_TASK = 119;
// Claimed through INVITE_CLAIM after a question, while the other tasks claimed here go through
// CLAIM.
constexpr int INVITE_TASK = 117;
constexpr int PAYS_TASK = 101;
constexpr int PROPS_TASK = 110;
constexpr int BOXES_TASK = 114;
constexpr int LUCKY_POT_TASK = 116;
constexpr auto LIST = "taskNew/list";
constexpr int ENOUGH_FOR_LEVEL_3 = 100'000;

class TaskPopUpJourney : public TableJourney {
protected:
    /// The servers hear of an invitation, and the day's list says so.
    void inviteAFriend() {
        waitUntil([] { return !model().getData(ModelKeys::ALL_TASK_LIST).empty(); }, "the day's list");
        // This changes the server's state alone; the list requested on the next line brings it to
        // the game.
        ++server.player().state.get<devserver::Deeds>().invitations;
        TaskReporter::instance().getTaskListAll();
        advance(1s);
    }

    // Waits for a filled list before the tap, because the pop-up keeps the order of rows that it
    // opened with.
    void openDailyTasks() {
        waitUntil([] { return !model().getData(ModelKeys::ALL_TASK_LIST).empty(); }, "the day's list");
        tap(exactly(find(ofType<TaskProgressRow>())));
        advance(0.5s);
        waitFor(ofType<ActivityTaskPopupPage>());
    }

    /// Scrolls the daily list to its end, where the level task stands.
    void scrollToTheEnd() {
        // The last index comes from the size of the model's list and would be -1 for an empty one,
        // so the pop-up has to be opened first through openDailyTasks, which waits for the list.
        auto& list = static_cast<ListBase&>(*find(ofType<List<Ref<TaskVO>>>()));
        list.scrollToIndex(int(model().getData(ModelKeys::ALL_TASK_LIST).size()) - 1);
        advance(1s);
    }
};

} // namespace

TEST_F(TaskPopUpJourney, TheDailyPopUpShowsTheSpecialTaskApartAndItsRowsClaim) {
    // Set before the lobby is entered, so that the level task is claimable without any report from
    // the test.
    server.player().experience = ENOUGH_FOR_LEVEL_3;
    enterLobby();
    inviteAFriend();
    openDailyTasks();
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACTIVITY_TASK_TITLE")));
    EXPECT_TRUE(sees(picture("task-sp-mark")) && sees(picture("task-double-reward-icon")));
    EXPECT_TRUE(sees(text("Thắng 2 ván liền"))) << "the special task, in its band";
    const auto mark = find(picture("task-sp-mark"));
    EXPECT_FALSE(mark->stageBounds().intersects(find(text("Thắng 2 ván liền"))->stageBounds()))
        << "the mark stands off the name";
    EXPECT_TRUE(mark->parent()->stageBounds().contains(mark->stageBounds())) << "and within its band";
    const QRectF doubled = find(picture("task-double-reward-icon"))->stageBounds();
    // Several rows carry a progress widget; the one that shares the mark's parent belongs to the
    // special task's band.
    for (const auto& progress : findAll(ofType<TaskItemProgress>())) {
        if (progress->parent() == mark->parent()) {
            EXPECT_LT(doubled.right(), progress->stageBounds().left())
                << "the double mark stands off the progress";
        }
    }
    // Looked for within one row, since another task under way could show the same figures.
    EXPECT_TRUE(sees(text("0 / 1").within(taskRow<TaskItemRenderer>(*this, 102))))
        << "the wins task under way";
    shot("tasks/daily-pop-up");

    // The level task is claimable for its level alone, and shows its full figure until claimed.
    const auto level = TaskReporter::instance().task(TaskCounter::levelNum);
    ASSERT_EQ(level->status, TaskVO::STATUS_CAN_REWARD);
    EXPECT_DOUBLE_EQ(level->progress, level->target);
    // Read just before the claim, so that the difference is the reward alone: 30'000 for the level
    // task.
    const qint64 before = server.player().money();
    scrollToTheEnd();
    tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<TaskItemRenderer>(*this, LEVEL_TASK)));
    advance(1s);
    EXPECT_EQ(server.journal().last(CLAIM).integer("id"), LEVEL_TASK);
    EXPECT_EQ(server.player().money(), before + 30'000);
    EXPECT_EQ(TaskReporter::instance().task(TaskCounter::levelNum)->status, TaskVO::STATUS_FINISHED);
    scrollToTheEnd();
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACTIVITY_BTN_MISSION_COMPLETE")
                         .within(taskRow<TaskItemRenderer>(*this, LEVEL_TASK))));
    shot("tasks/claimed-row");

    // The task with a claim of its own asks first.
    static_cast<ListBase&>(*find(ofType<List<Ref<TaskVO>>>())).scrollToIndex(0);
    advance(1s);
    // The invitation was counted before the pop-up opened, so this task is already claimable and
    // in reach once the list is back at its top.
    tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<TaskItemRenderer>(*this, INVITE_TASK)));
    advance(0.5s);
    waitFor(ofType<Dialog>());
    shot("tasks/other-claim-question");
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(1s);
    const auto claim = server.journal().last(INVITE_CLAIM);
    EXPECT_EQ(claim.integer("id"), INVITE_TASK);
    EXPECT_EQ(claim.integer("target"), 1);
    // The one request is the level task's claim from earlier in this test; a second would mean
    // that the invitation had gone the usual way too.
    EXPECT_EQ(server.journal().count(CLAIM), 1) << "not by the usual claim";
}

TEST_F(TaskPopUpJourney, WhileOpenNoRowMovesARefusedClaimSaysSoAndABrokenIconShowsTheDefault) {
    enterLobby();
    openDailyTasks();
    auto& list = static_cast<List<Ref<TaskVO>>&>(*find(ofType<List<Ref<TaskVO>>>()));
    // Reads the ids from the widget's own items and not from the model, as the two orders are
    // meant to differ while the pop-up is open.
    const auto ids = [&] {
        std::vector<int> shown;
        for (const Ref<TaskVO>& task : list.items())
            shown.push_back(task->id);
        return shown;
    };
    const std::vector<int> opened = ids();
    // If the boxes task already stood first, its staying in place would prove nothing, since
    // becoming claimable moves it to the front of the model's list.
    ASSERT_NE(opened.front(), BOXES_TASK);

    TaskReporter::instance().reportOpenBox();
    advance(1s);
    EXPECT_EQ(ids(), opened) << "a task that became claimable stays where the player saw it";
    TaskReporter::instance().getTaskListAll();
    advance(1s);
    EXPECT_EQ(ids(), opened) << "and so does a new list";
    EXPECT_EQ(model().getData(ModelKeys::ALL_TASK_LIST).front()->id, BOXES_TASK) << "the model's leads";

    // The position in the first snapshot still holds, because the checks above showed that no row
    // has moved.
    const auto boxes = std::ranges::find(opened, BOXES_TASK) - opened.begin();
    list.scrollToIndex(int(boxes));
    advance(1s);
    // A readable answer with a negative ret is a refusal and brings a message, unlike the
    // unreadable answer in the failed claim's test.
    server.on(CLAIM).reply(Value::object({{"ret", -1}})).once();
    tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<TaskItemRenderer>(*this, BOXES_TASK)));
    waitFor(textOf("ACTIVITY.ACT_TASK_CLAIM_REFUSED").within(ofType<TopTipView>()));
    shot("tasks/refused-claim");

    const auto luckyPot = std::ranges::find(opened, LUCKY_POT_TASK) - opened.begin();
    list.scrollToIndex(int(luckyPot));
    advance(2s);
    EXPECT_TRUE(sees(picture("task-default-icon").within(taskRow<TaskItemRenderer>(*this, LUCKY_POT_TASK))))
        << "its picture is broken";
    shot("tasks/default-icon");

    tap(picture("common-close-btn-up").within(ofType<ActivityTaskPopupPage>()));
    advance(1s);
    // Done with the pop-up closed: an open one would keep its rows in place, and the new order
    // could not show.
    inviteAFriend();
    openDailyTasks();
    EXPECT_EQ(ids().front(), INVITE_TASK) << "sorted again when it opens again";
}

TEST_F(TaskPopUpJourney, AFailedClaimBringsTheButtonBackAndChangesNothing) {
    server.player().experience = ENOUGH_FOR_LEVEL_3;
    enterLobby();
    openDailyTasks();
    // An answer that can't be read says nothing about the claim, so the task has to stay
    // claimable; a refusal, by contrast, puts it back under way.
    server.on(CLAIM).rubbish().once();
    scrollToTheEnd();
    tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<TaskItemRenderer>(*this, LEVEL_TASK)));
    advance(1s);
    EXPECT_EQ(TaskReporter::instance().task(TaskCounter::levelNum)->status, TaskVO::STATUS_CAN_REWARD);
    EXPECT_TRUE(sees(
        textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(taskRow<TaskItemRenderer>(*this, LEVEL_TASK))));
}

TEST_F(TaskPopUpJourney, TheTablesPanelSlidesDownAndAwayAtATouchOutside) {
    sitAt();
    inviteAFriend();
    advance(5s);
    tap(picture("room-head-icon-task"));
    advance(0.5s);
    waitFor(ofType<RoomTaskPopUp>());
    EXPECT_EQ(count(ofType<RoomTaskItemRender>()) > 0, true);
    // The table's panel has a list of its own in the model, and the special task is among its
    // entries instead of apart.
    const auto tasks = model().getData(ModelKeys::ROOM_TASK_LIST);
    EXPECT_TRUE(std::ranges::any_of(tasks, [](const auto& task) { return task->special; }))
        << "the special too";
    EXPECT_TRUE(sees(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<RoomTaskPopUp>())))
        << "a claimable task leads";
    shot("tasks/room-panel");

    // A point outside the panel; the touch there is what closes it.
    tapAt(at(640, 600));
    advance(0.5s);
    EXPECT_FALSE(sees(ofType<RoomTaskPopUp>()));
}

// A claim answered with the next stage: the daily row shows the old target as its progress, the room's row
// the count of the day. An unanswered claim brings the button back.
TEST_F(TaskPopUpJourney, TheTwoRowsTakeTheNextStageEachInItsOwnWayAndAFailedClaimComesBack) {
    sitAt();
    advance(5s);
    // One payment of 12 adds its whole amount, while a prop counts one for each report, hence the
    // loop. Both tasks are then past their first target with a day's count of 12.
    TaskReporter::instance().reportUserPay(12);
    for (int thrown = 0; thrown < 12; ++thrown)
        TaskReporter::instance().reportUseProp();
    // Builds the answer to a successful claim: the same task id with a new target of 30 and canGet
    // at 0. Both rows get the same shape of answer, so a difference in the progress shown comes
    // from the rows themselves.
    const auto nextStage = [](int id) {
        return Value::object({{"ret", 0},
                              {"money", 2'000},
                              {"task", Value::object({{"id", id},
                                                      {"name", "Giai đoạn 2"},
                                                      {"desc", "Tiếp tục"},
                                                      {"rewardDesc", "4,000 chip"},
                                                      {"target", 30},
                                                      {"canGet", 0}})}});
    };
    const Query claimIn = textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD");

    tap(picture("room-head-icon-task"));
    waitFor(ofType<RoomTaskPopUp>());
    advance(0.5s);
    // The request gets no answer, which leaves the row in its waiting state until the time-out.
    server.on(CLAIM).silence().once();
    tap(claimIn.within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK)));
    advance(0.5s);
    EXPECT_FALSE(sees(claimIn.within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK))))
        << "hidden while it is sent";
    // Has to outlast the request's time-out; with a shorter wait the button would still be hidden.
    advance(21s);
    EXPECT_TRUE(sees(claimIn.within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK))))
        << "back after the time-out";
    EXPECT_EQ(TaskReporter::instance().task(TaskCounter::usePropCount)->status, TaskVO::STATUS_CAN_REWARD);
    server.on(CLAIM).reply(nextStage(PROPS_TASK)).once();
    // A claim is followed by a new request for the list. Left unanswered, it can't replace the
    // stage from the reply above before the row is checked.
    server.on(LIST).silence().once();
    tap(claimIn.within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK)));
    advance(1s);
    EXPECT_TRUE(sees(text("12 / 30").within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK))))
        << "the day's count";
    shot("tasks/room-row-next-stage");
    // Closes the table's panel, so that the daily pop-up opens without it.
    tapAt(at(640, 600));
    advance(1s);

    context().dispatchEventWith(UIEventNames::SHOW_ACT_TASK);
    waitFor(ofType<ActivityTaskPopupPage>());
    advance(1s);
    server.on(CLAIM).reply(nextStage(PAYS_TASK)).once();
    // Holds back the list that follows this claim too, so the row keeps what it took from the
    // claim's answer.
    server.on(LIST).silence().once();
    tap(claimIn.within(taskRow<TaskItemRenderer>(*this, PAYS_TASK)));
    advance(1s);
    // The payments stood at 12 when the claim was sent, yet this row shows 1, the target of the
    // stage just claimed. The room's row showed its full count of 12 against the same new target.
    EXPECT_TRUE(sees(text("1 / 30").within(taskRow<TaskItemRenderer>(*this, PAYS_TASK)))) << "the old target";
    shot("tasks/daily-row-next-stage");
}

// The servers never heard of the props that the game counted: they refuse the claim, which says so, and the
// task is theirs again, under way and without a button, whatever the game counts after it, on the room's row
// as on the completion tip.
TEST_F(TaskPopUpJourney, ARefusedClaimSaysSoAndLeavesTheTaskAsTheServersHaveIt) {
    const auto claimIn = [] { return textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD"); };
    // The two ways to claim the same task, from the room's row and from the completion tip. Each
    // runs through the whole check below.
    const std::vector<std::function<void()>> claims{
        [this, claimIn] {
            tap(picture("room-head-icon-task"));
            waitFor(ofType<RoomTaskPopUp>());
            advance(0.5s);
            tap(claimIn().within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK)));
        },
        [this, claimIn] { tap(claimIn().within(ofType<TopTipView>())); }};
    bool isFirst = true;
    for (const auto& claim : claims) {
        // The exchange yields true on the first pass, which skips the login, and false on the
        // second, which then starts with a player whose counts the first pass has not touched.
        if (!std::exchange(isFirst, false)) {
            logInAsAnotherPlayer();
        }
        sitAt();
        advance(5s);
        // Reported to the game alone; the server's own count stays behind, which is why it refuses
        // the claim.
        for (int thrown = 0; thrown < 12; ++thrown)
            TaskReporter::instance().reportUseProp();
        advance(1s);
        // Taken before the claim, so that the check below sees exactly the one list request that
        // the refusal causes.
        const int lists = server.journal().count(LIST);
        claim();
        waitFor(textOf("ACTIVITY.ACT_TASK_CLAIM_REFUSED").within(ofType<TopTipView>()));
        advance(1s);
        EXPECT_EQ(server.journal().count(LIST), lists + 1) << "the servers' list is asked again";
        // Fetched after the list has been asked again. The same object is checked once more after
        // the extra prop, so it has to be the one that came with that list.
        const Ref<TaskVO> task = TaskReporter::instance().task(TaskCounter::usePropCount);
        EXPECT_EQ(task->status, TaskVO::STATUS_UNDER_WAY);
        EXPECT_EQ(TaskList::finishedTask(), 0);
        // The panel is open when the claim came from its row; the claim from the tip never opens
        // it.
        if (sees(ofType<RoomTaskPopUp>())) {
            EXPECT_FALSE(sees(claimIn().within(taskRow<RoomTaskItemRender>(*this, PROPS_TASK))));
        }
        advance(5s);
        // A thirteenth prop takes the game's count further past the target, which would offer the
        // claim again if that count still decided.
        TaskReporter::instance().reportUseProp();
        advance(1s);
        EXPECT_EQ(task->status, TaskVO::STATUS_UNDER_WAY) << "the game's own count does not offer it again";
        EXPECT_FALSE(sees(claimIn().within(ofType<TopTipView>())));
        // On the second pass this shows that the claim was sent for the player now logged in and
        // not for the first one.
        EXPECT_EQ(server.journal().requests(CLAIM).back().integer("uid"), server.player().uid);
    }
}

} // namespace cardora
