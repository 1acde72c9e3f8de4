#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Immortal.h"

#include <memory>

namespace cardora::Singleton {

/// The one instance of a class, made at the first request and never destroyed.
template <class T>
[[nodiscard]] T& getInstance() {
    static Immortal<T> instance;
    return *instance;
}

/// The login's one instance of a class, made at its first request and let go when the login ends, so the
/// next login makes one of its own.
template <class T>
[[nodiscard]] T& ofThisLogin() {
    static Immortal<LoginState<std::unique_ptr<T>>> held;
    std::unique_ptr<T>& instance = **held;
    if (!instance)
        instance = std::make_unique<T>();
    return *instance;
}

} // namespace cardora::Singleton
