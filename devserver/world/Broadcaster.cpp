/*
 * Keeps one link per account and wraps each message in a packet for one player or for everybody;
 * the JSON overloads make the value a single string field and pass it to the packet ones.
 */
#include "devserver/world/Broadcaster.h"

#include "platform/core/Value.h"

#include <ranges>
#include <utility>

namespace cardora::devserver {

void Broadcaster::attach(const ConnectionRef& connection) {
    // The new link takes the slot before the earlier one is closed; a first login finds an empty
    // reference there, so no notice goes out.
    if (const ConnectionRef earlier = std::exchange(_links[connection->uid], connection)) {
        earlier->send(Packet(BroadcastCommand::DOUBLE_LOGIN));
        earlier->close();
    }
}

bool Broadcaster::reaches(Uid uid) const {
    // A closed link stays in the map until a new login replaces it, so an entry alone does not
    // prove that the player can be reached.
    return _links.contains(uid) && _links.at(uid)->isOpen();
}

void Broadcaster::tell(Uid uid, int type, const Packet& fields) const {
    if (reaches(uid)) {
        _links.at(uid)->send(Packet(BroadcastCommand::FOR_ONE).i32(uid).i32(type).append(fields));
    }
}

void Broadcaster::tell(Uid uid, int type, const Value& json) const {
    tell(uid, type, Packet::fields().string(json.toJson()));
}

void Broadcaster::tellEverybody(int type, const Packet& fields) const {
    for (const ConnectionRef& link : _links | std::views::values) {
        link->send(Packet(BroadcastCommand::FOR_EVERYBODY).string({}).i32(type).append(fields));
    }
}

void Broadcaster::tellEverybody(int type, const Value& json) const {
    tellEverybody(type, Packet::fields().string(json.toJson()));
}

} // namespace cardora::devserver
