/*
 * Puts a typed front on a table of listeners keyed by name. The templates check at compile time
 * that listener and payload fit the event, then pass on the name with an untyped callback or
 * argument array. The payload's type is not kept, so one name must always go with one payload
 * type.
 */
#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Event.h"

#include <QString>

namespace cardora {

/// Listeners by event name. They run in the order added, and adding one twice keeps one.
class EventDispatcher : public Owner {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // `type_identity_t` leaves deduction to the event alone, so a lambda or `{this, &Seat::onTap}`
    // can convert to the callback.
    template <class... Payload>
    void addEventListener(Event<Payload...> event,
                          const std::type_identity_t<Callback<Payload...>>& listener) {
        addListener(event.name, listener);
    }

    template <class... Payload>
    void removeEventListener(Event<Payload...> event,
                             const std::type_identity_t<Callback<Payload...>>& listener) {
        removeListener(event.name, listener);
    }

    template <class... Payload>
    void removeEventListeners(Event<Payload...> event) {
        removeListeners(event.name);
    }

    template <class Payload>
    void dispatchEventWith(Event<Payload> event, const std::type_identity_t<Payload>& data) {
        // Holds the payload's address, which the callback's adapter casts back to its type.
        const void* const arguments[] = {std::addressof(data)};
        dispatch(event.name, arguments);
    }

    /// A text may stand for a payload that needs no more than its `message`.
    template <class Payload, std::convertible_to<QString> Text>
    requires std::is_same_v<decltype(Payload::message), QString>
    void dispatchEventWith(Event<Payload> event, const Text& message) {
        dispatchEventWith(event, Payload{.message = message});
    }

    // Null will do, as a callback without arguments reads none.
    void dispatchEventWith(Event<> event) { dispatch(event.name, nullptr); }

protected:
    void dispatch(std::string_view name, AnyCallback::Arguments arguments);

private:
    void addListener(std::string_view name, const AnyCallback& listener);
    void removeListener(std::string_view name, const AnyCallback& listener);
    void removeListeners(std::string_view name);

    struct Listeners;
    // Null until a listener is added.
    std::unique_ptr<Listeners> _listeners;
};

} // namespace cardora
