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

bool logInByKey(World& world, Connection& connection, const Packet& packet) {
    PacketReader body(packet);
    const Account* account = world.account(body.i32());
    const QString mtkey = body.string();
    // A key that no login holds, as one from before a start that forgot the logins, or one that a renewal
    // outdated before its answer reached the client: the link is turned away, as the room turns such a login
    // away, and the client learns of the end of its login from its next request.
    if (!account || !account->holdsKey(mtkey)) {
        connection.close();
        return false;
    }
    connection.uid = account->uid;
    return true;
}

bool serveBroadcast(World& world, const ConnectionRef& connection, const Packet& packet) {
    switch (packet.command()) {
    case LINK_LOGIN:
        if (logInByKey(world, *connection, packet)) {
            world.broadcast.attach(connection);
            // What was pushed while the link was down is not sent again, but the figures as they stand are,
            // so that a credit or a refund made meanwhile shows as soon as the link is back.
            world.pushBalance(*world.account(connection->uid));
        }
        return true;
    case BroadcastCommand::HEARTBEAT: connection->send(Packet(BroadcastCommand::HEARTBEAT)); return true;
    case BroadcastCommand::FOR_ONE: return relayInvitation(world, PacketReader(packet));
    default: return false;
    }
}

} // namespace cardora::devserver
