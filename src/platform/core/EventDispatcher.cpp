/*
 * Keeps one callback list per event name, in a table made when the first listener is added.
 * Dispatching and removing look a name up without creating an entry, so an unknown name does
 * nothing.
 */
#include "platform/core/EventDispatcher.h"

#include "platform/core/Signal.h"

#include <map>
#include <string>

namespace cardora {

struct EventDispatcher::Listeners {
    // `std::less<>` lets `find` compare a string view with the keys without building a string.
    std::map<std::string, CallbackList, std::less<>> byName;

    CallbackList* find(std::string_view name) {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : &found->second;
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::dispatch(std::string_view name, AnyCallback::Arguments arguments) {
    if (const auto* list = _listeners ? _listeners->find(name) : nullptr)
        list->invoke(arguments);
}

void EventDispatcher::addListener(std::string_view name, const AnyCallback& listener) {
    if (!_listeners)
        _listeners = std::make_unique<Listeners>();
    _listeners->byName[std::string(name)].add(listener);
}

void EventDispatcher::removeListener(std::string_view name, const AnyCallback& listener) {
    if (auto* list = _listeners ? _listeners->find(name) : nullptr)
        list->remove(listener);
}

// Empties the list but leaves its map entry, so pointers to the list stay valid.
void EventDispatcher::removeListeners(std::string_view name) {
    if (auto* list = _listeners ? _listeners->find(name) : nullptr)
        list->clear();
}

} // namespace cardora
