#pragma once

#include <memory>
#include <utility>

namespace cardora {

/// Display objects and shared records are held by `Ref`; back pointers are weak.
template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using WeakRef = std::weak_ptr<T>;

template <class T, class... Args>
[[nodiscard]] Ref<T> make(Args&&... args) {
    // Cheaper to compile than make_shared, which instantiates an allocator chain for every type.
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// The same object as a `T`, or null when it is something else.
template <class T, class From>
[[nodiscard]] Ref<T> refCast(const Ref<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

} // namespace cardora
