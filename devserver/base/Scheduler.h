#pragma once

#include "devserver/base/Units.h"

#include <functional>
#include <map>
#include <memory>

namespace cardora::devserver {

/// The servers' clock and its delayed calls. It moves only when it is told to.
class Scheduler {
public:
    [[nodiscard]] Duration now() const { return _now; }

    void after(Duration delay, std::function<void()> call);
    /// Runs the calls that fall due; false when none did.
    bool advance(Duration step);

private:
    Duration _now{};
    std::multimap<Duration, std::function<void()>> _calls;
};

/// At most one pending call. Setting it again, cancelling it or destroying it drops that call.
class Alarm {
public:
    void set(Scheduler& scheduler, Duration delay, std::function<void()> call);
    void cancel() { _pending.reset(); }
    [[nodiscard]] bool isSet() const { return _pending && *_pending; }

private:
    std::shared_ptr<bool> _pending;
};

} // namespace cardora::devserver
