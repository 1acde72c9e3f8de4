#pragma once

#include "platform/core/Duration.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

/// The one way that work runs beside the main thread. Everything else runs on the main thread.
///
/// Work beside may read only what it was handed (captured by value) and what stays unchanged until the main
/// thread has waited for it; it writes only its own result. It touches no display object, model, bus, timer,
/// callback or other main-thread state, and reports nothing: an exception that it throws reaches the main
/// thread when the result is taken. A process-wide structure that work beside builds (Qt's list of fonts) is
/// read on the main thread only after waiting for that work. The main thread never waits on work that no
/// thread has started: it does the work itself, so waiting cannot hang, even in a process forked without the
/// threads.
namespace cardora::beside {

class Errand;

namespace detail {
[[nodiscard]] std::shared_ptr<Errand> hand(std::function<void()> work);
void finish(Errand& errand);
[[nodiscard]] bool isDone(Errand& errand);

/// A lock, kept out of sight so that no other file holds one of its own.
class Lock {
public:
    Lock();
    ~Lock();
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    void lock();
    void unlock();

private:
    struct Held;
    std::unique_ptr<Held> _held;
};
} // namespace detail

/// A value being made beside the main thread, which `take` hands over once made.
template <typename T>
class Later {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Later() = default;

    template <typename Work>
    explicit Later(Work work) : _value(std::make_shared<std::optional<Stored>>()) {
        _errand = detail::hand([value = _value, work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<T>) {
                work();
                value->emplace();
            } else {
                value->emplace(work());
            }
        });
    }

    /// Whether work was started and its value not yet taken.
    [[nodiscard]] bool isPending() const { return _errand != nullptr; }

    /// Whether `take` would hand the value over without waiting: the main thread asks each frame, and goes on
    /// with its own work meanwhile.
    [[nodiscard]] bool isReady() const { return !_errand || detail::isDone(*_errand); }

    /// Returns once the work is done; at once when nothing is pending.
    void wait() const {
        if (_errand)
            detail::finish(*_errand);
    }

    /// Waits, then hands the value over and leaves nothing pending.
    T take() {
        wait();
        _errand.reset();
        auto value = std::move(_value);
        if constexpr (!std::is_void_v<T>)
            return std::move(**value);
    }

private:
    std::shared_ptr<Errand> _errand;
    std::shared_ptr<std::optional<Stored>> _value;
};

/// On a stepped clock, makes work begun with `start` ready exactly this long after it began, by the game's
/// clock, however soon the thread beside finishes it: the main thread waits for it then. So the frame in
/// which a value is taken does not depend on the machine's speed or load. `std::nullopt` ends it.
void settleAfter(std::optional<Duration> pace);

/// How long the main thread has waited, by the real clock, for work that the pace of `settleAfter` made ready
/// before its thread had done it. A measure of frames leaves it out: the game's clock of a test runs ahead of
/// the real one, and the real program does not wait then.
[[nodiscard]] Duration waitedAtPace();

/// Starts `work` on a thread beside the main thread.
template <typename Work>
[[nodiscard]] auto start(Work work) {
    return Later<std::invoke_result_t<Work&>>(std::move(work));
}

/// A value that work beside and the main thread both use, each use under its lock. Only what such work
/// shares, as a cache that the bands of a painting all ask, is kept this way.
template <typename T>
class Guarded {
public:
    template <typename... Arguments>
    explicit Guarded(Arguments&&... arguments) : _value(std::forward<Arguments>(arguments)...) {}

    template <typename Use>
    decltype(auto) with(Use use) {
        _lock.lock();
        struct Unlock {
            detail::Lock& lock;
            ~Unlock() { lock.unlock(); }
        } unlock{_lock};
        return use(_value);
    }

private:
    detail::Lock _lock;
    T _value;
};

/// Calls `work` once for each number below `count`, on this thread and on the threads beside side by side,
/// and returns when every call has. The calls must touch nothing that another call writes.
void sideBySide(int count, const std::function<void(int)>& work);

} // namespace cardora::beside
