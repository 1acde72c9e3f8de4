#pragma once

#include <string_view>

namespace cardora {

/// The name of an event together with the type of its payload; `Event<>` carries none.
/// The payload may be only forward-declared where the constant is defined.
template <class... Payload>
struct Event {
    std::string_view name;
};

} // namespace cardora
