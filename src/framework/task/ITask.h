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
    /// Whether its next step waits for work beside the main thread: the executor asks again in the next
    /// frame.
    [[nodiscard]] virtual bool isWaiting() const { return false; }
    [[nodiscard]] virtual QString name() const { return {}; }
};

} // namespace cardora
