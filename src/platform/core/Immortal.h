#pragma once

#include <cstddef>
#include <new>

namespace cardora {

/// Holds a process-wide object that is never destroyed, so the order of destruction at exit cannot matter:
/// `static Immortal<Model> model;`
template <class T>
class Immortal {
public:
    Immortal() { new (_storage) T(); }

    /// For a type whose constructor is private: `create` returns the object.
    template <class Create>
    explicit Immortal(Create create) {
        new (_storage) T(create());
    }

    Immortal(const Immortal&) = delete;
    Immortal& operator=(const Immortal&) = delete;

    T* operator->() { return std::launder(reinterpret_cast<T*>(_storage)); }
    T& operator*() { return *operator->(); }

private:
    alignas(T) std::byte _storage[sizeof(T)];
};

} // namespace cardora
