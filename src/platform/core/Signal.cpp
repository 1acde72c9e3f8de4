/*
 * Keeps callbacks in shared entries sorted by falling priority. Calls walk a copy of the list, so
 * a callback may change or destroy the list meanwhile. Removal also empties the shared entry,
 * which is how a walk already under way skips it.
 */
#include "platform/core/Signal.h"

#include "platform/core/Faults.h"

#include <algorithm>

namespace cardora {

struct CallbackList::Entry {
    AnyCallback callback;
    int priority;
};

CallbackList::CallbackList() = default;

CallbackList::~CallbackList() {
    clear();
}

void CallbackList::add(const AnyCallback& callback, int priority) {
    // Callbacks that have gone empty are swept out at each add, before the duplicate check.
    std::erase_if(_entries, [](const auto& entry) { return !entry->callback; });
    if (!callback ||
        std::ranges::any_of(_entries, [&](const auto& entry) { return entry->callback == callback; }))
        return;
    // The first strictly lower priority marks the place: a new 5 among 9, 5, 0 lands after the old
    // 5.
    const auto place =
        std::ranges::find_if(_entries, [&](const auto& entry) { return entry->priority < priority; });
    _entries.insert(place, std::make_shared<Entry>(Entry{callback, priority}));
}

void CallbackList::remove(const AnyCallback& callback) {
    const auto found =
        std::ranges::find_if(_entries, [&](const auto& entry) { return entry->callback == callback; });
    if (found == _entries.end())
        return;
    // This copy keeps the entry alive past the erase, which invalidates the iterator.
    const auto entry = *found;
    _entries.erase(found);
    entry->callback = {};
}

void CallbackList::clear() {
    for (const auto& entry : std::exchange(_entries, {}))
        entry->callback = {};
}

bool CallbackList::isEmpty() const {
    return std::ranges::none_of(_entries, [](const auto& entry) { return bool(entry->callback); });
}

void CallbackList::invoke(AnyCallback::Arguments arguments) const {
    for (const auto& entry : std::vector(_entries))
        entry->callback.invoke(arguments);
}

void CallbackList::invokeGuarded(AnyCallback::Arguments arguments) const {
    for (const auto& entry : std::vector(_entries))
        Faults::guard([&] { entry->callback.invoke(arguments); });
}

} // namespace cardora
