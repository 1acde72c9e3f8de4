#pragma once

#include "platform/core/Ref.h"

#include <concepts>
#include <type_traits>
#include <utility>
#include <variant>

namespace cardora {

namespace detail {

/// A value that the end of the login under way puts back. Values enter the login's scope as they are made and
/// leave it as they are destroyed.
class LoginBound {
public:
    LoginBound(const LoginBound&) = delete;
    LoginBound& operator=(const LoginBound&) = delete;

    /// Puts back every value of the login's scope, each once, also those that another's putting back destroys
    /// first. `endThisLogin` calls it.
    static void endAll();

protected:
    LoginBound();
    ~LoginBound();

private:
    virtual void renew() = 0;

    /// Values are put back in the order that they were made.
    unsigned long long _place;
};

template <class T>
void endHolding(T&) {}

/// A window or a control made for one login is disposed of, whoever else still holds it.
template <class T>
requires requires(T& object) {
    object.dispose();
}
void endHolding(Ref<T>& object) {
    if (object)
        object->dispose();
}

} // namespace detail

/// What a feature or a control holds of the login under way beside the model's keys: its own lists, busy
/// flags and offers, what the player chose or typed, a window made for this login alone. When the login ends
/// it is what it was when made again, and a display object that it held is disposed of, so that nothing of
/// one login reaches the next and nobody has to listen for the end: `LoginState<std::set<int>> _claimedRuns;`
template <class T>
class LoginState final : detail::LoginBound {
public:
    LoginState() = default;
    explicit LoginState(T fresh) requires std::copy_constructible<T> : _fresh(fresh),
                                                                       _value(std::move(fresh)) {}
    ~LoginState() = default;

    LoginState& operator=(T value) {
        _value = std::move(value);
        return *this;
    }

    /// Reads as the value, as a flag or a count does.
    operator const T&() const { return _value; }

    [[nodiscard]] T& operator*() { return _value; }
    [[nodiscard]] const T& operator*() const { return _value; }
    [[nodiscard]] T* operator->() { return &_value; }
    [[nodiscard]] const T* operator->() const { return &_value; }

private:
    [[nodiscard]] T fresh() const {
        if constexpr (std::copy_constructible<T>)
            return _fresh;
        else
            return T{};
    }

    void renew() override {
        T ending = std::exchange(_value, fresh());
        detail::endHolding(ending);
    }

    /// What a value that cannot be copied is made from again: nothing.
    [[no_unique_address]] std::conditional_t<std::copy_constructible<T>, T, std::monostate> _fresh{};
    T _value{};
};

} // namespace cardora
