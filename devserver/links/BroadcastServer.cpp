#include "devserver/links/Servers.h"

#include "devserver/wire/PacketReader.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

namespace {

bool relayInvitation(World& world, PacketReader body) {
    const Uid addressee = body.i32();
    if (body.i32() != Push::INVITATION) {
        return false;
    }
    world.broadcast.tell(addressee, Push::INVITATION, Packet::fields().string(body.string()));
    return true;
}

} // namespace

void logInByKey(World& world, Connection& connection, const Packet& packet) {
    PacketReader body(packet);
    const Account* account = world.account(body.i32());
    if (!account || !account->holdsKey(body.string())) {
        throw ProtocolError("a login with a wrong key");
    }
    connection.uid = account->uid;
}

bool serveBroadcast(World& world, const ConnectionRef& connection, const Packet& packet) {
    switch (packet.command()) {
    case LINK_LOGIN:
        logInByKey(world, *connection, packet);
        world.broadcast.attach(connection);
        return true;
    case BroadcastCommand::HEARTBEAT: connection->send(Packet(BroadcastCommand::HEARTBEAT)); return true;
    case BroadcastCommand::FOR_ONE: return relayInvitation(world, PacketReader(packet));
    default: return false;
    }
}

} // namespace cardora::devserver
