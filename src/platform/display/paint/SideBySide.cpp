#include "platform/display/paint/SideBySide.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace cardora {

namespace {

/// Three beside the painting thread, as a phone has about four fast cores.
constexpr unsigned MOST_HELPING_THREADS = 3;

/// Threads that wait for work, so that none is started for a frame. Each piece of work is taken under the
/// lock: a piece costs far more than taking it.
class Threads {
public:
    Threads() {
        const unsigned helping =
            std::min(MOST_HELPING_THREADS, std::max(1U, std::thread::hardware_concurrency()) - 1);
        for (unsigned thread = 0; thread < helping; ++thread)
            _threads.emplace_back([this] { help(); });
    }

    ~Threads() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        for (auto& thread : _threads)
            thread.join();
    }

    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    void run(int count, const std::function<void(int)>& work) {
        std::unique_lock lock(_mutex);
        _work = &work;
        _count = count;
        _next = 0;
        _done = 0;
        _wake.notify_all();
        while (takeOne(lock)) {
        }
        _finished.wait(lock, [&] { return _done == _count; });
        _work = nullptr;
    }

private:
    [[nodiscard]] bool hasWork() const { return _work && _next < _count; }

    bool takeOne(std::unique_lock<std::mutex>& lock) {
        if (!hasWork())
            return false;
        const int piece = _next++;
        const auto& work = *_work;
        lock.unlock();
        work(piece);
        lock.lock();
        if (++_done == _count)
            _finished.notify_all();
        return true;
    }

    void help() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _isStopping || hasWork(); });
            if (_isStopping)
                return;
            while (takeOne(lock)) {
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _finished;
    const std::function<void(int)>* _work = nullptr;
    int _count = 0;
    int _next = 0;
    int _done = 0;
    bool _isStopping = false;
    std::vector<std::thread> _threads;
};

} // namespace

void sideBySide(int count, const std::function<void(int)>& work) {
    static Threads threads;
    threads.run(count, work);
}

} // namespace cardora
