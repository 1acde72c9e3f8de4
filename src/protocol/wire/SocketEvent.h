#pragma once

#include "platform/core/Event.h"

#include <QByteArray>

namespace cardora {

namespace SocketEvent {

inline constexpr Event<> SOCKET_CONNECTED{"SOCKET_CONNECTED"};

/// A whole packet, header included.
inline constexpr Event<QByteArray> SOCKET_INPUT{"SOCKET_INPUT"};

/// The attempt was refused, found nobody or took too long.
inline constexpr Event<> SOCKET_ERR{"SOCKET_ERR"};

/// The platform does not allow the attempt.
inline constexpr Event<> SOCKET_SEC{"SOCKET_SEC"};

/// The server has ended the connection.
inline constexpr Event<> SOCKET_CLOSE{"SOCKET_CLOSE"};

/// Never raised: a packet that is sent raises nothing.
inline constexpr Event<> SOCKET_OUTPUT{"SOCKET_OUTPUT"};

} // namespace SocketEvent

} // namespace cardora
