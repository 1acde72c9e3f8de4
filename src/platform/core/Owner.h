#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class Owner;

/// Tells whether an owner still exists. It is valid from the owner's constructor on.
using OwnerToken = WeakRef<const Owner*>;

/// The base of everything that callbacks belong to: its listeners, timers, tweens and replies die with it.
/// An owner can live anywhere; one that is held by `Ref` is also kept alive while its own callback runs.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    [[nodiscard]] OwnerToken token() const { return _token; }

    /// Ends every callback made for this owner so far, as its destruction would.
    void dropCallbacks();

private:
    Ref<const Owner*> _token;
};

/// A new reference to an owner that is held by `Ref`. Not for use in its constructor.
template <class T>
[[nodiscard]] Ref<T> refTo(T* owner) {
    return Ref<T>(owner->shared_from_this(), owner);
}

} // namespace cardora
