#pragma once

#include "platform/core/Event.h"

#include <QString>

/// The events that the framework itself sends on the bus.
namespace cardora::FrameworkEventTypes {

/// The start-up bar has reached 100 % and is gone.
inline constexpr Event<> INITIALIZE_COMPLETE{"FrameworkEventTypes.INITIALIZE_COMPLETE"};

/// The start-up pictures are loaded and the modules initialised.
inline constexpr Event<> ASSETS_COMPLETE{"FrameworkEventTypes.ASSETS_COMPLETE"};

/// Local midnight.
inline constexpr Event<> DAY_PASSED{"FrameworkEventTypes.DAY_PASSED"};

/// The server is down for maintenance; carries its message.
inline constexpr Event<QString> SERVER_STOP{"FrameworkEventTypes.SERVER_STOP"};

} // namespace cardora::FrameworkEventTypes
