#pragma once

#include "framework/support/LiveList.h"
#include "platform/core/Duration.h"

#include <QString>

#include <deque>
#include <optional>

namespace cardora {

class ITask;
class SimpleTask;

/// The game's scheduler on the frame loop: callbacks for every frame, calls some frames later, and a queue of
/// tasks that is worked off for at most half of each frame.
class TaskExecutor : public Owner {
public:
    template <class... Args>
    using Function = std::type_identity_t<Callback<Args...>>;

    /// Takes half of the frame loop's present frame time for the slice, and listens to its frames while it
    /// has callbacks to call.
    TaskExecutor();
    ~TaskExecutor() override;

    static TaskExecutor& instance();

    void addEnterframeCallback(const Callback<>& callback);
    void removeEnterframeCallback(const Callback<>& callback);
    [[nodiscard]] bool hasEnterframeCallback(const Callback<>& callback) const;

    /// Queues the call `framesDelay` frames from now, at the earliest in the next. Calls of one function that
    /// fall due together run once, with the arguments of the first. The call belongs to the login under way,
    /// as a feature's delays do, and is dropped when that login ends before it is due.
    template <class... Args>
    void callLater(const Function<Args...>& function, int framesDelay, Args... args) {
        delay(
            function, [=] { function(args...); }, framesDelay, Tenure::login);
    }

    /// The same for a call that outlives the login.
    template <class... Args>
    void callLaterForTheRun(const Function<Args...>& function, int framesDelay, Args... args) {
        delay(
            function, [=] { function(args...); }, framesDelay, Tenure::run);
    }

    /// A `unique` command is dropped while another of the same function waits, whatever its arguments.
    template <class... Args>
    void addSimpleCommand(const QString& name, const Function<Args...>& function, bool unique = true,
                          Args... args) {
        queue(
            name, function, [=] { function(args...); }, unique);
    }

    /// These remove the first waiting match only.
    void removeSimpleCommandByName(const QString& name);
    void removeSimpleCommandByFunction(const Callback<>& function);

    void addTask(const Ref<ITask>& task);
    void removeTask(const Ref<ITask>& task);

private:
    using Call = std::function<void()>;

    enum class Tenure { login, run };

    struct CallLaterTask {
        AnyCallback function;
        Call call;
        int framesDelay;
        /// Empty for a call of the whole run.
        std::optional<OwnerToken> login;

        [[nodiscard]] bool isLive() const { return function && !(login && login->expired()); }
    };

    void delay(const AnyCallback& function, Call call, int framesDelay, Tenure tenure);
    void queue(const QString& name, const AnyCallback& function, Call call, bool unique);
    [[nodiscard]] Ref<ITask> findCommand(const std::function<bool(const SimpleTask&)>& matches) const;
    [[nodiscard]] bool isIdle() const { return !_currentTask && _taskQueue.empty(); }

    void listenToFrames();
    void onEnterFrame();
    void callLaterEnterframe();
    void taskEnterframe();

    LiveList _enterframeCallbacks;
    std::vector<CallLaterTask> _callLaterQueue;
    std::deque<Ref<ITask>> _taskQueue;
    Ref<ITask> _currentTask;
    Duration _limitTime;
};

[[nodiscard]] inline TaskExecutor& taskExecutor() {
    return TaskExecutor::instance();
}

} // namespace cardora
