#pragma once

#include "platform/core/Callback.h"

#include <vector>

namespace cardora {

/// Callbacks that are walked by position over the list as it stands: one appended during a walk is called in
/// it, and a removal at or before the current position makes the walk pass over the next one.
class LiveList {
public:
    [[nodiscard]] bool contains(const AnyCallback& callback) const;
    /// Whether no live callback is left.
    [[nodiscard]] bool isEmpty() const;
    void append(const AnyCallback& callback);
    void prepend(const AnyCallback& callback);
    void remove(const AnyCallback& callback);

    /// Hands each callback to `call`. An exception is reported, and the walk goes on.
    void walk(const std::function<void(const AnyCallback&)>& call);

private:
    void dropDead();

    std::vector<AnyCallback> _callbacks;
    int _walks = 0;
};

} // namespace cardora
