#pragma once

#include "platform/core/Owner.h"

#include <array>
#include <cstring>
#include <functional>
#include <tuple>
#include <type_traits>

namespace cardora {

/// What all callbacks share whatever their arguments, so that lists of them need no templates.
class AnyCallback {
public:
    using Arguments = const void* const*;

    AnyCallback();
    AnyCallback(const AnyCallback&);
    AnyCallback(AnyCallback&&) noexcept;
    AnyCallback& operator=(const AnyCallback&);
    AnyCallback& operator=(AnyCallback&&) noexcept;
    ~AnyCallback();

    /// True when there is something to call and its owner is alive.
    explicit operator bool() const;

    /// Equal when made of the same object and function, or when one is a copy of the other.
    bool operator==(const AnyCallback& other) const;

    /// Does nothing when empty or when the owner is gone.
    void invoke(Arguments arguments) const;

protected:
    using Function = std::function<void(Arguments)>;
    using Identity = std::array<unsigned char, 2 * sizeof(void*)>;

    AnyCallback(const Owner* owner, Function function, const Identity& identity = {});

    template <class Pointer>
    static Identity identityOf(Pointer pointer) {
        Identity identity{};
        std::memcpy(identity.data(), &pointer, sizeof pointer);
        return identity;
    }

private:
    struct Target;
    Ref<const Target> _target;
};

/// A function to call later, which dies with its owner. A handler may leave out trailing parameters.
///
///     {this, &Seat::onTap}             an object and a member function: has identity
///     {this, [this, id] { ... }}       a lambda that lives as long as `this`
///     &SeatManager::onTap              a plain function or a lambda without captures, for static managers
template <class... Args>
class Callback : public AnyCallback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : AnyCallback(owner, Adapter<Bound<T, Method>>{{owner, method}}, identityOf(method)) {}

    template <class F>
    requires std::is_class_v<F> Callback(const Owner* owner, F function)
        : AnyCallback(owner, Adapter<F>{std::move(function)}) {}

    template <class Result, class... Parameters>
    Callback(Result (*function)(Parameters...))
        : AnyCallback(nullptr, Adapter<decltype(function)>{function}, identityOf(function)) {}

    template <class F>
    requires std::is_empty_v<F> && requires(F function) { +function; }
    Callback(F function) : Callback(+function) {}

    void operator()(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        invoke(arguments);
    }

private:
    template <class T, class Method>
    struct Bound {
        T* object;
        Method method;

        template <class... Given>
        auto operator()(const Given&... given) const -> decltype((object->*method)(given...)) {
            return (object->*method)(given...);
        }
    };

    template <class F>
    struct Adapter {
        F function;

        void operator()(Arguments arguments) { call(arguments, std::index_sequence_for<Args...>{}); }

        template <std::size_t I>
        using Arg = const std::tuple_element_t<I, std::tuple<Args...>>;

        template <std::size_t... I>
        void call([[maybe_unused]] Arguments arguments, std::index_sequence<I...>) {
            if constexpr (requires { function(*static_cast<Arg<I>*>(arguments[I])...); }) {
                (void)function(*static_cast<Arg<I>*>(arguments[I])...);
            } else {
                static_assert(sizeof...(I) > 0,
                              "the handler's parameters do not match the callback's arguments");
                call(arguments, std::make_index_sequence<sizeof...(I) - (sizeof...(I) > 0)>{});
            }
        }
    };
};

} // namespace cardora
