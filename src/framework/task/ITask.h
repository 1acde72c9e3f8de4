#pragma once

#include <QString>

namespace cardora {

/// A long job for the `TaskExecutor`, cut into steps so that it never stalls a frame.
class ITask {
public:
    virtual ~ITask() = default;

    /// One step of the job.
    virtual void execute() = 0;
    [[nodiscard]] virtual bool isFinished() const = 0;
    [[nodiscard]] virtual QString name() const { return {}; }
};

} // namespace cardora
