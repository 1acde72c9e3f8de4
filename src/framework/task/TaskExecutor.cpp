/*
 * Runs the game's deferred work from one listener on the frame loop, which is taken off once no
 * live callback is left. The executor uses its own callback list: callLaterEnterframe() and
 * taskEnterframe() enter it when work arrives and leave it when theirs is done. A delayed call
 * counts down in _callLaterQueue, then moves as a SimpleTask to _taskQueue, and is worked off from
 * there as _currentTask, one task at a time and in order.
 */
#include "framework/task/TaskExecutor.h"

#include "framework/model/UserData.h"
#include "framework/support/Singleton.h"
#include "framework/task/SimpleTask.h"
#include "framework/task/StopWatch.h"
#include "platform/core/Faults.h"
#include "platform/core/FrameLoop.h"

#include <algorithm>

namespace cardora {

namespace {
constexpr int FRAME_PRIORITY = 100;
}

// Rounded down to whole milliseconds: a frame time of 33.4 ms gives a slice of 16 ms.
TaskExecutor::TaskExecutor()
    : _limitTime(std::chrono::floor<std::chrono::milliseconds>(FrameLoop::instance().frameTime() / 2)) {}

TaskExecutor::~TaskExecutor() = default;

TaskExecutor& TaskExecutor::instance() {
    return Singleton::getInstance<TaskExecutor>();
}

void TaskExecutor::addEnterframeCallback(const Callback<>& callback) {
    if (!hasEnterframeCallback(callback))
        _enterframeCallbacks.append(callback);
    listenToFrames();
}

void TaskExecutor::removeEnterframeCallback(const Callback<>& callback) {
    _enterframeCallbacks.remove(callback);
}

bool TaskExecutor::hasEnterframeCallback(const Callback<>& callback) const {
    return _enterframeCallbacks.contains(callback);
}

void TaskExecutor::removeSimpleCommandByName(const QString& name) {
    // Without a match the command is null, which removeTask() finds nowhere in the queue.
    removeTask(findCommand([&](const SimpleTask& task) { return task.name() == name; }));
}

void TaskExecutor::removeSimpleCommandByFunction(const Callback<>& function) {
    removeTask(findCommand([&](const SimpleTask& task) { return task.func() == function; }));
}

void TaskExecutor::addTask(const Ref<ITask>& task) {
    if (task && std::ranges::find(_taskQueue, task) == _taskQueue.end())
        _taskQueue.push_back(task);
    addEnterframeCallback({this, &TaskExecutor::taskEnterframe});
}

void TaskExecutor::removeTask(const Ref<ITask>& task) {
    if (std::erase(_taskQueue, task) > 0 && task == _currentTask)
        _currentTask = nullptr;
    if (isIdle())
        removeEnterframeCallback({this, &TaskExecutor::taskEnterframe});
}

void TaskExecutor::delay(const AnyCallback& function, Call call, int framesDelay, Tenure tenure) {
    std::optional<OwnerToken> login;
    if (tenure == Tenure::login) {
        // The login is fixed here, when the call is asked for, and checked twice: by isLive() when
        // the delay is over, and by the wrapped call when its task runs.
        login = thisLogin().token();
        // Also when the login ends after the call has been queued, within the same frame's slice.
        call = [call = std::move(call), token = *login] {
            if (!token.expired())
                call();
        };
    }
    _callLaterQueue.push_back({function, std::move(call), framesDelay, std::move(login)});
    const Callback<> runner{this, &TaskExecutor::callLaterEnterframe};
    // Goes to the front, so that the countdown stands ahead of taskEnterframe() in the list.
    if (!hasEnterframeCallback(runner))
        _enterframeCallbacks.prepend(runner);
    listenToFrames();
}

void TaskExecutor::queue(const QString& name, const AnyCallback& function, Call call, bool unique) {
    if (unique && findCommand([&](const SimpleTask& task) { return task.func() == function; }))
        return;
    addTask(make<SimpleTask>(name, function, std::move(call)));
}

// Looks only at what still waits in _taskQueue. The task being worked on has left it, so a
// function may queue itself again from within its own command.
Ref<ITask> TaskExecutor::findCommand(const std::function<bool(const SimpleTask&)>& matches) const {
    for (const auto& task : _taskQueue) {
        if (const auto command = refCast<SimpleTask>(task); command && matches(*command))
            return task;
    }
    return nullptr;
}

void TaskExecutor::listenToFrames() {
    FrameLoop::instance().enterFrame.add({this, &TaskExecutor::onEnterFrame}, FRAME_PRIORITY);
}

void TaskExecutor::onEnterFrame() {
    _enterframeCallbacks.walk([](const AnyCallback& callback) { callback.invoke(nullptr); });
    // Idle, it lets the frames rest until it has work again.
    if (_enterframeCallbacks.isEmpty())
        FrameLoop::instance().enterFrame.remove({this, &TaskExecutor::onEnterFrame});
}

void TaskExecutor::callLaterEnterframe() {
    for (auto& waiting : _callLaterQueue) {
        // A delay of 2 falls to 1 in the first countdown and to 0 in the second, when it is due; 0
        // and 1 are both due in the first. Calls that are no longer live count down too, so that
        // they leave the queue below.
        if (--waiting.framesDelay <= 0 && waiting.isLive())
            queue(QStringLiteral("CallLater"), waiting.function, std::move(waiting.call), true);
    }
    std::erase_if(_callLaterQueue, [](const CallLaterTask& waiting) { return waiting.framesDelay <= 0; });
    if (_callLaterQueue.empty())
        removeEnterframeCallback({this, &TaskExecutor::callLaterEnterframe});
}

void TaskExecutor::taskEnterframe() {
    const StopWatch slice;
    while (!isIdle()) {
        if (!_currentTask) {
            _currentTask = std::move(_taskQueue.front());
            _taskQueue.pop_front();
        }
        // This reference keeps the task alive through its step, even if the step changes
        // _currentTask.
        const auto task = _currentTask;
        // A waiting task stays current and holds up those behind it, which keeps the order of the
        // queue.
        if (task->isWaiting())
            return;
        // A task that is already finished is dropped without a step, and one whose step fails is
        // dropped instead of being tried again in each frame.
        const bool goesOn = !task->isFinished() && Faults::guard([&] { task->execute(); });
        if (!goesOn || task->isFinished())
            _currentTask = nullptr;
        // Checked after the step, so each frame does at least one, and a single long step can
        // overrun the slice.
        if (slice.timeFromStart() >= _limitTime)
            return;
    }
    removeEnterframeCallback({this, &TaskExecutor::taskEnterframe});
}

} // namespace cardora
