#include "protocol/LabaSocketDataProvider.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RequestLoginData.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "protocol/BalanceCheck.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"
#include "protocol/wire/PacketWriter.h"
#include "util/ProxyList.h"

namespace cardora {

using namespace ServerCommand;

namespace {

constexpr auto HEARTBEAT_PERIOD = 20s;
constexpr auto REPLY_WAIT = 3s;
constexpr int MISSES_WHEN_LOST = 3;
constexpr int NO_OWNER = -1;

Value invitation(const UserData& user, const RequestLoginData& address, const LoginSuccData& table) {
    return Value::object({
        {"uid", user.uid()},
        {"name", user.nick()},
        {"picUrl", user.get("s_picture").toString()},
        {"tid", address.tid},
        {"ip", address.ip},
        {"port", address.port},
        {"tableName", table.tableName},
        {"smallBlind", table.smallBlind},
        {"tableType", table.roomType},
        {"tableLevel", table.tableLevel},
        {"flag", table.tableFlag},
        {"roomOwner", NO_OWNER},
    });
}

} // namespace

LabaSocketDataProvider::LabaSocketDataProvider(Listener& listener)
    : _listener(listener), _heartbeat(HEARTBEAT_PERIOD, {this, &LabaSocketDataProvider::beat}) {}

void LabaSocketDataProvider::startConnect() {
    connectTo(proxyList().proxyIp(), userField("BROADCAST_PORT").toInt());
    _replyWait.cancel();
    _misses = 0;
    _isReopening = false;
    _heartbeat.restart();
}

// Beating on after the logout, the heartbeat would open the link again for a login that is not yet in, whose
// balance it would then ask for ahead of the day's reward.
void LabaSocketDataProvider::shutDown() {
    _heartbeat.stop();
    closeSocket();
    _replyWait.cancel();
    _misses = 0;
    _isDisplaced = false;
}

void LabaSocketDataProvider::getInvitePlayGame(int friendUid) {
    const auto user = userData();
    const auto address = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    if (!user || !address || !table)
        return;
    PacketWriter packet(LB_SVR_CMD_SINGLE);
    packet.writeInt32(friendUid).writeInt32(LB_SVR_TYPE_INVITE_PLAY);
    send(packet.writeString(invitation(*user, *address, *table).toJson()));
}

// The link cannot say that the servers have forgotten the key, so a link opened again asks for the balances,
// which a chip push may have changed meanwhile: servers that have forgotten the login answer with its end.
void LabaSocketDataProvider::logIn() {
    _isDisplaced = false;
    sendUserLogin(LB_SVR_CMD_LOGIN);
    if (std::exchange(_isReopening, false))
        askForBalanceAgain();
}

void LabaSocketDataProvider::socketInputHandler(PacketReader& packet) {
    switch (packet.command()) {
    case LB_SVR_CMD_SINGLE:
        packet.readInt32(); // the addressee
        return _listener.onSingleMessage(packet.readInt32(), packet);
    case LB_SVR_CMD_SYSTEM: packet.readString(); return _listener.onSystemMessage(packet.readInt32(), packet);
    case LB_SVR_TYPE_DOUBLE_LOGIN:
        _isDisplaced = true;
        return context().dispatchEventWith(CommandEventNames::ROOM_DOUBLE_LOGIN_ERROR);
    }
    // Any other packet without a body answers the heartbeat.
    if (packet.bytesLeft() == 0) {
        _replyWait.cancel();
        _misses = 0;
    }
}

void LabaSocketDataProvider::reconnect() {
    closeSocket();
    if (!userData())
        return;
    proxyList().proxyChange();
    _isReopening = true;
    if (!_isDisplaced)
        connectAgain();
}

void LabaSocketDataProvider::beat() {
    if (!connected()) {
        _misses = 0;
        reconnect();
        return;
    }
    send(PacketWriter(LB_SVR_CMD_HEARTBEAT));
    _replyWait = forTheRun::setTimeout(REPLY_WAIT, {this, &LabaSocketDataProvider::onMiss});
}

void LabaSocketDataProvider::onMiss() {
    if (++_misses < MISSES_WHEN_LOST)
        return;
    _misses = 0;
    reconnect();
}

} // namespace cardora
