#pragma once

#include "platform/core/Callback.h"

#include <vector>

namespace cardora {

/// An ordered set of callbacks, safe to change or destroy while it is being called.
class CallbackList {
public:
    CallbackList();
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;
    ~CallbackList();

    /// Higher priorities run first, equal ones in the order added. Adding twice keeps one.
    void add(const AnyCallback& callback, int priority = 0);
    void remove(const AnyCallback& callback);
    void clear();
    [[nodiscard]] bool isEmpty() const;

    /// Callbacks added meanwhile wait for the next call; those removed meanwhile are skipped.
    void invoke(AnyCallback::Arguments arguments) const;

    /// As `invoke`, but a callback that throws is reported and the others still run.
    void invokeGuarded(AnyCallback::Arguments arguments) const;

private:
    struct Entry;
    std::vector<Ref<Entry>> _entries;
};

/// A typed notice that an object offers: `button->triggered.add({this, &Dialog::confirm})`.
template <class... Args>
class Signal : private CallbackList {
public:
    void add(const Callback<Args...>& callback, int priority = 0) { CallbackList::add(callback, priority); }
    void remove(const Callback<Args...>& callback) { CallbackList::remove(callback); }
    using CallbackList::clear;
    using CallbackList::isEmpty;

    void emit(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        invoke(arguments);
    }

    void emitGuarded(const Args&... args) const {
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        invokeGuarded(arguments);
    }
};

} // namespace cardora
