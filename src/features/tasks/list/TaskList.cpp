#include "features/tasks/list/TaskList.h"

#include "domain/Amount.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "domain/notices/TopTipRequest.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "features/tasks/icons/TaskIconCache.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/widgets/Button.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"

#include <algorithm>

namespace cardora {

namespace {

using namespace ModelKeys;

constexpr double CLAIM_MIN_WIDTH = 128;
constexpr double CLAIM_HEIGHT = 60;
/// Keeps a label wider than the smallest button off the button's rounded ends.
constexpr Padding CLAIM_PADDING = paddingOf(16, 0);
constexpr double TIP_ICON_SIZE = 56;
/// About the time between the two taps of an impatient player's double tap.
constexpr Duration SECOND_TAP = 500ms;

constexpr int RET_DONE = 0;
constexpr int RET_DONE_FOR_THE_DAY = 1;

/// Neighbours are swapped, from the first pair on, until the claimable tasks lead and the claimed ones
/// close; the last `kept` entries stay where they are.
void sortByStatus(RecordList<TaskVO>& tasks, std::size_t kept) {
    const auto length = std::ssize(tasks) - std::ptrdiff_t(kept);
    for (auto i = length - 1; i >= 1; --i) {
        for (std::ptrdiff_t j = 0; j < i; ++j) {
            if (TaskVO::compareStatus(*tasks[j], *tasks[j + 1]))
                std::swap(tasks[j], tasks[j + 1]);
        }
    }
}

void moveToFrontOf(RecordList<TaskVO>& tasks, const Ref<TaskVO>& task) {
    if (const auto found = std::ranges::find(tasks, task); found != tasks.end())
        std::rotate(tasks.begin(), found, found + 1);
}

void countFinishedTask(int change) {
    model().setData(CURRENRT_FINISHED_TASK, TaskList::finishedTask() + change);
}

Ref<Button> makeClaimButton() {
    const auto button = make<Button>();
    button->setSkins(Skins::orangeUpScale9Textures, Skins::orangeDownScale9Textures);
    button->setLabel(Localization::getText("ACTIVITY.ACTIVITY_BTN_GET_REWARD"),
                     textStyles().smallLightTextFormat);
    button->setMinWidth(layoutScale(CLAIM_MIN_WIDTH));
    button->setPadding(layoutScale(CLAIM_PADDING));
    button->setHeight(layoutScale(CLAIM_HEIGHT));
    return button;
}

} // namespace

TaskList::TaskList(StartingProgress startingProgress) : _startingProgress(std::move(startingProgress)) {}

void TaskList::getTaskListAll() {
    _request.postWithoutRefill({{"mod", "taskNew"}, {"act", "list"}},
                               {.reply = {this, &TaskList::getTaskListCallback}});
}

void TaskList::forget() {
    _request.cancel();
    _slots = {};
    _refused.clear();
    _allTaskV.clear();
    _roomTaskV.clear();
    model().clearData(ALL_TASK_LIST);
    model().clearData(ROOM_TASK_LIST);
    model().clearData(TASK_SPECIAL);
    model().setData(CURRENRT_FINISHED_TASK, 0);
}

// A reply that names no list, or that the server refused, is dropped; one that could not be read is retried.
// A bare number or text reads, and names no list.
void TaskList::getTaskListCallback(const QString& text) {
    const Value reply = Value::parse(text);
    if (text.isEmpty() || !reply.exists()) {
        _request.retry();
        return;
    }
    const Value& list = reply["list"];
    if (reply["ret"].number() != 0 || !list.isObject())
        return;

    _allTaskV.clear();
    _roomTaskV.clear();
    _finishTask = 0;
    for (const TaskCounterSpec& spec : TASK_COUNTERS) {
        if (!list.has(spec.taskKey))
            continue;
        auto& slot = _slots[static_cast<std::size_t>(spec.counter)];
        slot = make<TaskVO>();
        slot->isLevelTask = spec.counter == TaskCounter::levelNum;
        parseData(*slot, list[spec.taskKey], _startingProgress(spec.counter));
        if (slot->special)
            model().setData(TASK_SPECIAL, slot);
        else
            _allTaskV.push_back(slot);
        _roomTaskV.push_back(slot);
    }
    model().setData(CURRENRT_FINISHED_TASK, _finishTask);
    // The last task of the day's list, the level task where there is one, keeps its place.
    sortByStatus(_allTaskV, 1);
    sortByStatus(_roomTaskV, 0);
    publish();
}

// A claimed task, or one that is claimable for its level alone, has no count of its own to show: it shows
// its target, as a full bar.
void TaskList::parseData(TaskVO& task, const Value& object, double startingProgress) {
    task.parse(object);
    task.totalProgress = startingProgress;
    if (_refused.contains(task.id))
        return takeServersStatus(task);
    if (task.status == TaskVO::STATUS_FINISHED) {
        task.progress = task.target;
        return;
    }
    if (task.status != TaskVO::STATUS_UNDER_WAY && task.status != TaskVO::STATUS_CAN_REWARD)
        return;
    if (startingProgress >= task.target) {
        ++_finishTask;
        task.progress = task.target;
        task.status = TaskVO::STATUS_CAN_REWARD;
    } else if (task.isLevelTask && task.canGet) {
        ++_finishTask;
        task.progress = task.target;
        task.status = TaskVO::STATUS_CAN_REWARD;
    } else {
        task.progress = startingProgress;
    }
}

// The lists are stored again after each move, so that whatever shows them follows the new order.
void TaskList::publish() {
    model().setData(ALL_TASK_LIST, _allTaskV);
    model().setData(ROOM_TASK_LIST, _roomTaskV);
}

void TaskList::takeServersStatus(TaskVO& task) {
    if (task.status == TaskVO::STATUS_CAN_REWARD)
        ++_finishTask;
    task.progress = task.status == TaskVO::STATUS_UNDER_WAY
                        ? std::min(task.totalProgress, double(task.target))
                        : task.target;
}

void TaskList::claimRefused(const Ref<TaskVO>& task) {
    _refused.insert(task->id);
    if (task->status == TaskVO::STATUS_CAN_REWARD) {
        countFinishedTask(-1);
        task->status = TaskVO::STATUS_UNDER_WAY;
        task->progress = std::min(task->totalProgress, double(task->target));
        publish();
    }
    getTaskListAll();
}

void TaskList::becameClaimable(const Ref<TaskVO>& task) {
    if (_refused.contains(task->id))
        return;
    countFinishedTask(+1);
    task->progress = task->target;
    task->status = TaskVO::STATUS_CAN_REWARD;
    setTopTip(task);
    moveToFront(task);
}

int TaskList::finishedTask() {
    return model().getData(CURRENRT_FINISHED_TASK);
}

void TaskList::watchFinishedTask() {
    model().watchData(CURRENRT_FINISHED_TASK, {this, &TaskList::onFinishedTask}, false);
}

void TaskList::setTaskButton(const Ref<RoomIconButton>& button) {
    _taskButton = button;
    onFinishedTask(finishedTask());
}

void TaskList::setTaskItemTips(const Callback<QString>& showTips) {
    _taskItemTips = showTips;
}

void TaskList::onFinishedTask(int count) {
    if (const auto button = _taskButton.lock())
        count > 0 ? button->startGlow() : button->stopGlow();
    _taskItemTips(count > 0 ? QString::number(count) : QString());
}

// The tip waits for the task's icon, and never shows when the icon cannot be had.
void TaskList::setTopTip(const Ref<TaskVO>& task) {
    const Ref<Button> button = makeClaimButton();
    button->triggered.add({this, [this, task, claimButton = WeakRef<Button>(button)] {
                               if (const auto pressed = claimButton.lock())
                                   claim(task, pressed);
                           }});
    const auto icon = make<Sprite>();
    const auto showTip = [this, task, button, container = WeakRef<Sprite>(icon)] {
        const auto image = container.lock();
        if (!image)
            return;
        image->removeEventListeners(TaskIconCache::COMPLETE);
        context().dispatchEventWith(
            UIEventNames::SHOW_TOP_TIP,
            {.message = Localization::getText("ACTIVITY.ACT_TASK_COMPLETE", task->name) + task->reward,
             .image = image,
             .button = button});
    };
    icon->addEventListener(TaskIconCache::COMPLETE, {this, showTip});
    TaskIconCache::instance().addIcon(*task, icon, layoutScale(TIP_ICON_SIZE), layoutScale(TIP_ICON_SIZE));
}

void TaskList::claim(const Ref<TaskVO>& task, const Ref<DisplayObject>& button) {
    httpService().POST({{"mod", "taskNew"}, {"act", "reward"}, {"id", task->id}},
                       {this, [this, task, button](const QString& text) { onClaimed(task, button, text); }},
                       &Utils::badNetworkHandler);
}

void TaskList::onClaimed(const Ref<TaskVO>& task, const Ref<DisplayObject>& button, const QString& text) {
    const Value reply = Value::parse(text);
    const int ret = reply["ret"].toInt(-1);
    if (!reply["ret"].number())
        return Utils::badNetworkHandler();
    if (ret != RET_DONE && ret != RET_DONE_FOR_THE_DAY) {
        Utils::showTopTipById("ACTIVITY.ACT_TASK_CLAIM_REFUSED");
        return claimRefused(task);
    }
    if (reply.has("money"))
        context().dispatchEventWith(
            UIEventNames::GET_TASK_REWARD,
            Localization::getText("ACTIVITY.ACT_TASK_CHIP_REWARD", Amount::of(reply["money"])));
    // The second tap of a double tap on the button that goes now must not reach what lies beneath the tip.
    stage().refuseWhatWasMeantFor(button->stageBounds(), Clock::now() + SECOND_TAP);
    button->removeFromParent();
    button->dispose();

    if (ret == RET_DONE && reply.has("task")) {
        task->parse(reply["task"]);
        if (task->totalProgress >= task->target) {
            countFinishedTask(+1);
            task->progress = task->target;
            task->status = TaskVO::STATUS_CAN_REWARD;
            setTopTip(task);
        } else {
            task->progress = task->totalProgress;
            task->status = TaskVO::STATUS_UNDER_WAY;
        }
    } else if (ret == RET_DONE_FOR_THE_DAY) {
        task->status = TaskVO::STATUS_FINISHED;
        task->progress = task->target;
        moveToClaimed(task);
    }
    getTaskListAll();
}

void TaskList::moveToFront(const Ref<TaskVO>& task) {
    moveToFrontOf(_allTaskV, task);
    moveToFrontOf(_roomTaskV, task);
    publish();
}

// The last entry of the day's list keeps its place; the room's list puts claimed tasks last.
void TaskList::moveToClaimed(const Ref<TaskVO>& task) {
    if (const auto found = std::ranges::find(_allTaskV, task);
        found != _allTaskV.end() && _allTaskV.size() > 1) {
        _allTaskV.erase(found);
        _allTaskV.insert(_allTaskV.end() - 1, task);
    }
    if (const auto found = std::ranges::find(_roomTaskV, task); found != _roomTaskV.end())
        std::rotate(found, found + 1, _roomTaskV.end());
    publish();
}

} // namespace cardora
