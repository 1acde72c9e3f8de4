#pragma once

#include "framework/model/UserData.h"
#include "platform/core/Immortal.h"

namespace cardora {

/// The one pop-up of a class that is made at first use and shown again and again. It is forgotten at logout,
/// with whatever it knew of the player.
template <class T>
[[nodiscard]] Ref<T> keptPopUp() {
    static Immortal<Ref<T>> kept;
    if (!*kept) {
        *kept = make<T>();
        loginEnded().add({kept->get(), [] { std::exchange(*kept, nullptr)->dispose(); }});
    }
    return *kept;
}

} // namespace cardora
