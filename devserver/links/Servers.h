#pragma once

#include "devserver/wire/Connection.h"

#include <optional>

namespace cardora::devserver {

class World;

// The three servers behind the proxy. Each takes one packet, returns false when it does not know the command,
// and throws `ProtocolError` when it is malformed. A link's first packet is its login, and no later one is.

bool serveRoom(World& world, const ConnectionRef& connection, const Packet& packet);
bool serveBroadcast(World& world, const ConnectionRef& connection, const Packet& packet);
bool serveSlot(World& world, const ConnectionRef& connection, const Packet& packet);

/// The login of the broadcast and the slot link. Closes the link and returns false for a key that the account
/// held before; throws `ProtocolError` for one that it never held.
bool logInByKey(World& world, Connection& connection, const Packet& packet);

/// The packet with which the room server refuses a request, for the requests that can be refused.
[[nodiscard]] std::optional<Packet> roomRefusal(int request, int code);

} // namespace cardora::devserver
