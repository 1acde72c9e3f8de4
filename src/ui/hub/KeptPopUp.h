#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Immortal.h"

namespace cardora {

namespace detail {
template <class T>
Ref<T>& keptSlot() {
    static Immortal<LoginState<Ref<T>>> kept;
    return **kept;
}
} // namespace detail

/// The one pop-up of a class that is made at first use and shown again and again. It is the login's, and is
/// disposed of with whatever it knew of the player when the login ends.
template <class T>
[[nodiscard]] Ref<T> keptPopUp() {
    Ref<T>& kept = detail::keptSlot<T>();
    if (!kept)
        kept = make<T>();
    return kept;
}

/// The kept pop-up of that class if this login has made it, or nothing.
template <class T>
[[nodiscard]] Ref<T> keptPopUpIfMade() {
    return detail::keptSlot<T>();
}

} // namespace cardora
