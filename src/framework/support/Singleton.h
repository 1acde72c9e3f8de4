#pragma once

#include "platform/core/Immortal.h"

namespace cardora::Singleton {

/// The one instance of a class, made at the first request and never destroyed.
template <class T>
[[nodiscard]] T& getInstance() {
    static Immortal<T> instance;
    return *instance;
}

} // namespace cardora::Singleton
