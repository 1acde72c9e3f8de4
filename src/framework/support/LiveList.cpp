/*
 * Keeps an ordered list of callbacks that may change while it is being called, with _walks telling
 * dropDead() whether a walk is under way.
 */
#include "framework/support/LiveList.h"

#include "platform/core/Faults.h"

#include <algorithm>

namespace cardora {

bool LiveList::contains(const AnyCallback& callback) const {
    return std::ranges::find(_callbacks, callback) != _callbacks.end();
}

bool LiveList::isEmpty() const {
    return std::ranges::none_of(_callbacks, [](const AnyCallback& callback) { return bool(callback); });
}

void LiveList::append(const AnyCallback& callback) {
    dropDead();
    _callbacks.push_back(callback);
}

void LiveList::prepend(const AnyCallback& callback) {
    dropDead();
    _callbacks.insert(_callbacks.begin(), callback);
}

void LiveList::remove(const AnyCallback& callback) {
    std::erase(_callbacks, callback);
}

void LiveList::walk(const std::function<void(const AnyCallback&)>& call) {
    ++_walks;
    // The size is read anew each round and the callback copied, because a call may append and so
    // move the list's storage.
    for (std::size_t position = 0; position < _callbacks.size(); ++position) {
        const AnyCallback callback = _callbacks[position];
        Faults::guard([&] { call(callback); });
    }
    // Reached after a throwing callback too, since the guard keeps exceptions inside the loop. In
    // nested walks only the outermost brings the count to 0 and clears the dead.
    --_walks;
    dropDead();
}

// Never during a walk: an owner's death must not cost another callback its turn.
void LiveList::dropDead() {
    if (_walks == 0)
        std::erase_if(_callbacks, [](const AnyCallback& callback) { return !callback; });
}

} // namespace cardora
