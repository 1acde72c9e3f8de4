#pragma once

#include "features/tasks/counters/HandStreaks.h"
#include "features/tasks/counters/TaskCounters.h"
#include "features/tasks/list/TaskList.h"

namespace cardora {

class UserData;

/// Counts what the player does toward the day's tasks, keeps each task's record up to date with it, and
/// lists the tasks: the one place that the table, the links and the activities report to. It also counts
/// hands for two server-run activities and follows the player's winning streaks.
class TaskReporter : public Owner {
public:
    /// The hand that the table reports once it has been paid out.
    struct HandResult {
        int tableId = 0;
        int roomType = 0;
        int tableLevel = 0;
        int roundCount = 0;
        double winChip = 0;
    };

    TaskReporter();

    [[nodiscard]] static TaskReporter& instance();
    [[nodiscard]] static Ref<UserData> userData();

    void initialize();
    /// Binds the counts to the player who has just logged in, clearing those of a past day of the servers',
    /// and loads the day's tasks.
    void userLoggedIn();
    /// At midnight the servers' next day begins, with counts of its own.
    void dayPassed();
    /// The servers' day that the counts are kept for; the phone's date before a login has named one.
    [[nodiscard]] QDate serversDay() const;

    void reportGameOver(int tableId, int roomType, int tableLevel, int roundCount, double winChip);
    /// Reports the hand after the delay, also when the table has been left meanwhile; not after a logout.
    void reportGameOverAfter(Duration delay, const HandResult& hand);
    void reportUserPay(double value);
    void reportUseProp();
    void reportSendTableGifts();
    void reportEnterIntoMatch(int roomType);
    void reportWinKnockout();
    void reportOpenBox();
    void reportSmallLaba();
    void reportSuperLotto();
    void reportInviteFriend(int inviteNum);
    void reportShare();
    void reportUserLevel(int value);
    void reportWinningStreak();

    [[nodiscard]] double counter(TaskCounter counter) const { return _counters.value(counter); }
    [[nodiscard]] int handsForActivity(TaskCounters::Hands kind) const { return _counters.hands(kind); }

    void getTaskListAll() { _list.getTaskListAll(); }
    [[nodiscard]] static int finishedTask() { return TaskList::finishedTask(); }
    void setTaskButton(const Ref<RoomIconButton>& button) { _list.setTaskButton(button); }
    void setTaskItemTips(const Callback<QString>& showTips) { _list.setTaskItemTips(showTips); }
    [[nodiscard]] const Ref<TaskVO>& task(TaskCounter counter) const { return _list.task(counter); }
    /// A task claimed from a row: second to last in the day's list, last in the table's.
    void taskClaimed(const Ref<TaskVO>& task) { _list.moveToClaimed(task); }
    /// A task whose claim the servers refused from a row.
    void claimRefused(const Ref<TaskVO>& task) { _list.claimRefused(task); }

private:
    void bindToUser();
    void add(TaskCounter counter, double change) { setCounter(counter, _counters.value(counter) + change); }
    void setCounter(TaskCounter counter, double value);
    void reportData(const Ref<TaskVO>& task, double value);
    [[nodiscard]] double startingProgress(TaskCounter counter) const;
    void countActivityHands(const UserData& user, int tableLevel);

    /// The servers' day that the counts are kept for.
    QDate _serversDay;
    TaskCounters _counters;
    HandStreaks _streaks;
    TaskList _list;
};

} // namespace cardora
