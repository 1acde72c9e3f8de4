#pragma once

#include "framework/task/ITask.h"
#include "platform/core/Callback.h"

namespace cardora {

/// One function call as a task.
class SimpleTask : public ITask {
public:
    /// `call` is `func` with its arguments bound; `func` alone says which tasks are the same.
    SimpleTask(QString name, AnyCallback func, std::function<void()> call)
        : _name(std::move(name)), _func(std::move(func)), _call(std::move(call)) {}

    void execute() override {
        _finished = true;
        _call();
    }

    [[nodiscard]] bool isFinished() const override { return _finished; }
    [[nodiscard]] QString name() const override { return _name; }
    [[nodiscard]] const AnyCallback& func() const { return _func; }

private:
    QString _name;
    AnyCallback _func;
    std::function<void()> _call;
    bool _finished = false;
};

} // namespace cardora
