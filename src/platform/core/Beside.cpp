#include "platform/core/Beside.h"

#include "platform/core/Clock.h"
#include "platform/core/Immortal.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include <pthread.h>

namespace cardora::beside {

namespace {

/// Three beside the main thread, as a phone has about four fast cores.
constexpr unsigned MOST_HELPING_THREADS = 3;

} // namespace

/// One piece of work started beside: whoever claims it first, a thread beside or the main thread that waits
/// for it, runs it.
class Errand {
public:
    explicit Errand(std::function<void()> work) : _work(std::move(work)), _handedAt(Clock::now()) {}

    /// When the main thread handed it over, by the game's clock.
    [[nodiscard]] Duration handedAt() const { return _handedAt; }

    /// Runs the work unless somebody has claimed it already.
    void runIfUnclaimed() {
        {
            const std::scoped_lock lock(_mutex);
            if (_stage != Stage::Waiting)
                return;
            _stage = Stage::Running;
        }
        std::exception_ptr failure;
        try {
            _work();
        } catch (...) {
            failure = std::current_exception();
        }
        _work = nullptr;
        const std::scoped_lock lock(_mutex);
        _failure = failure;
        _stage = Stage::Done;
        _done.notify_all();
    }

    [[nodiscard]] bool isDone() {
        const std::scoped_lock lock(_mutex);
        return _stage == Stage::Done;
    }

    /// Returns once the work is done, by whoever ran it; a failure waits to be thrown by `finish`.
    void settle() {
        runIfUnclaimed();
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _stage == Stage::Done; });
    }

    void finish() {
        settle();
        const std::scoped_lock lock(_mutex);
        if (auto failure = std::exchange(_failure, nullptr))
            std::rethrow_exception(failure);
    }

private:
    enum class Stage { Waiting, Running, Done };

    std::function<void()> _work;
    const Duration _handedAt;
    std::mutex _mutex;
    std::condition_variable _done;
    Stage _stage = Stage::Waiting;
    std::exception_ptr _failure;
};

namespace {

/// Threads that wait for work, so that none is started for a frame. A painting's pieces come before errands,
/// as the main thread waits for them within the frame. Each piece is taken under the lock: it costs far more
/// than taking it. The threads live as long as the process; a process forked from this one has none, and its
/// main thread does all the work that it waits for.
class Helpers {
public:
    Helpers() {
        pthread_atfork(&Helpers::beforeFork, &Helpers::afterForkHere, &Helpers::afterForkInChild);
        qAddPostRoutine(&Helpers::settleAtTheEnd);
        const unsigned helping =
            std::min(MOST_HELPING_THREADS, std::max(1U, std::thread::hardware_concurrency()) - 1);
        for (unsigned thread = 0; thread < helping; ++thread)
            _threads.emplace_back([this] { help(); });
    }

    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    static Helpers& all() {
        static Immortal<Helpers> helpers;
        return *helpers;
    }

    /// Whether any thread beside takes errands; the main thread does them itself otherwise.
    [[nodiscard]] bool hasThreads() const { return _hasThreads && !_threads.empty(); }

    void hand(std::shared_ptr<Errand> errand) {
        {
            const std::scoped_lock lock(_mutex);
            _errands.push_back(std::move(errand));
        }
        if (_hasThreads)
            _wake.notify_one();
    }

    void paint(int count, const std::function<void(int)>& work) {
        std::unique_lock lock(_mutex);
        _pieces = &work;
        _count = count;
        _next = 0;
        _done = 0;
        if (_hasThreads)
            _wake.notify_all();
        while (takePiece(lock)) {
        }
        _finished.wait(lock, [&] { return _done == _count; });
        _pieces = nullptr;
    }

private:
    [[nodiscard]] bool hasPiece() const { return _pieces && _next < _count; }

    bool takePiece(std::unique_lock<std::mutex>& lock) {
        if (!hasPiece())
            return false;
        const int piece = _next++;
        const auto& work = *_pieces;
        lock.unlock();
        work(piece);
        lock.lock();
        if (++_done == _count)
            _finished.notify_all();
        return true;
    }

    void takeErrand(std::unique_lock<std::mutex>& lock) {
        const auto errand = std::move(_errands.front());
        _errands.pop_front();
        ++_running;
        lock.unlock();
        errand->runIfUnclaimed();
        lock.lock();
        if (--_running == 0)
            _idle.notify_all();
    }

    void help() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return hasPiece() || !_errands.empty(); });
            if (!takePiece(lock))
                takeErrand(lock);
        }
    }

    // Work beside uses Qt's own process-wide pieces (an image's scaling hands rows to Qt's thread pool),
    // which go once the application has; so the application's end waits until no errand waits or runs, doing
    // those still waiting itself.
    static void settleAtTheEnd() {
        std::unique_lock lock(all()._mutex);
        while (!all()._errands.empty())
            all().takeErrand(lock);
        all()._idle.wait(lock, [] { return all()._running == 0; });
    }

    // A fork waits until no thread runs an errand and holds the lock meanwhile, so that the child finds every
    // errand either done or waiting for its main thread, and the lock free.
    static void beforeFork() {
        std::unique_lock lock(all()._mutex);
        all()._idle.wait(lock, [] { return all()._running == 0; });
        lock.release();
    }

    static void afterForkHere() { all()._mutex.unlock(); }

    // The child's waits never met its threads, and a notice to threads that are gone may never return.
    static void afterForkInChild() {
        all()._hasThreads = false;
        all()._mutex.unlock();
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::condition_variable _idle;
    const std::function<void(int)>* _pieces = nullptr;
    int _count = 0;
    int _next = 0;
    int _done = 0;
    int _running = 0;
    bool _hasThreads = true;
    std::deque<std::shared_ptr<Errand>> _errands;
    std::vector<std::thread> _threads;
};

/// Only the main thread asks for it and sets it.
std::optional<Duration>& settlingPace() {
    static std::optional<Duration> pace;
    return pace;
}

/// Only the main thread counts it.
Duration& waitedForPace() {
    static Duration waited{};
    return waited;
}

} // namespace

namespace detail {

std::shared_ptr<Errand> hand(std::function<void()> work) {
    auto errand = std::make_shared<Errand>(std::move(work));
    Helpers::all().hand(errand);
    return errand;
}

void finish(Errand& errand) {
    errand.finish();
}

// On a stepped clock the work is ready at its pace. Without a thread beside, asking does the work, as waiting
// would.
bool isDone(Errand& errand) {
    if (const auto& pace = settlingPace()) {
        if (Clock::now() < errand.handedAt() + *pace)
            return false;
        const auto start = std::chrono::steady_clock::now();
        errand.settle();
        waitedForPace() += std::chrono::steady_clock::now() - start;
        return true;
    }
    if (!Helpers::all().hasThreads())
        errand.runIfUnclaimed();
    return errand.isDone();
}

struct Lock::Held {
    std::mutex mutex;
};

Lock::Lock() : _held(std::make_unique<Held>()) {}
Lock::~Lock() = default;

void Lock::lock() {
    _held->mutex.lock();
}

void Lock::unlock() {
    _held->mutex.unlock();
}

} // namespace detail

void settleAfter(std::optional<Duration> pace) {
    settlingPace() = pace;
}

Duration waitedAtPace() {
    return waitedForPace();
}

void sideBySide(int count, const std::function<void(int)>& work) {
    Helpers::all().paint(count, work);
}

} // namespace cardora::beside
