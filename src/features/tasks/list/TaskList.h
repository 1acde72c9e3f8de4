#pragma once

#include "domain/Lists.h"
#include "features/tasks/counters/TaskCounter.h"
#include "framework/service/http/RetryingRequest.h"
#include "platform/core/Callback.h"

#include <functional>
#include <set>

namespace cardora {

class DisplayObject;
class RoomIconButton;
struct TaskVO;

/// The day's tasks as the server lists them: one record for each kind, the two lists and the special task
/// in the model, the count of tasks finished but not claimed with the badges that show it, and the claim
/// from the completion tip.
class TaskList : public Owner {
public:
    /// The count that a kind's record starts from.
    using StartingProgress = std::function<double(TaskCounter)>;

    explicit TaskList(StartingProgress startingProgress);

    /// Posts with what is left of the day's retries.
    void getTaskListAll();
    void refillRetries() { _request.refill(); }
    /// Forgets the records and lists of another player.
    void forget();

    [[nodiscard]] const Ref<TaskVO>& task(TaskCounter counter) const {
        return _slots[static_cast<std::size_t>(counter)];
    }
    /// A record whose count has reached its target during play.
    void becameClaimable(const Ref<TaskVO>& task);
    /// The servers refused to pay the task: until the next login or day it is what they say it is, and no
    /// count of the game's own makes it claimable again.
    void claimRefused(const Ref<TaskVO>& task);
    void forgetRefusals() { _refused.clear(); }

    [[nodiscard]] static int finishedTask();
    void watchFinishedTask();
    void setTaskButton(const Ref<RoomIconButton>& button);
    /// Shows the count of tasks finished but not claimed on the main page's tile of the tasks.
    void setTaskItemTips(const Callback<QString>& showTips);
    void moveToClaimed(const Ref<TaskVO>& task);

private:
    void getTaskListCallback(const QString& text);
    void parseData(TaskVO& task, const Value& object, double startingProgress);
    void takeServersStatus(TaskVO& task);
    void publish();
    void onFinishedTask(int count);

    void setTopTip(const Ref<TaskVO>& task);
    void claim(const Ref<TaskVO>& task, const Ref<DisplayObject>& button);
    void onClaimed(const Ref<TaskVO>& task, const Ref<DisplayObject>& button, const QString& text);
    void moveToFront(const Ref<TaskVO>& task);

    StartingProgress _startingProgress;
    RetryingRequest _request{5};
    std::array<Ref<TaskVO>, TASK_COUNTERS.size()> _slots;
    RecordList<TaskVO> _allTaskV;
    RecordList<TaskVO> _roomTaskV;
    int _finishTask = 0;
    /// The ids of the tasks whose claims the servers refused.
    std::set<int> _refused;
    WeakRef<RoomIconButton> _taskButton;
    Callback<QString> _taskItemTips;
};

} // namespace cardora
