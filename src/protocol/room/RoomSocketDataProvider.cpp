/*
 * Drives one login to a room table, from the request to a running heartbeat, and retries or gives
 * up when the link fails. setRequestLoginData stores the request that startConnect and logIn later
 * dereference, so it has to come first. One timer covers all attempts of a login, and reconnect
 * spends a limited count of retries on them. Incoming packets reach socketInputHandler, which
 * deals with heartbeat and login replies and hands the rest to the decoders.
 */
#include "protocol/room/RoomSocketDataProvider.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/RequestLoginData.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "protocol/ServerCommand.h"
#include "protocol/room/HandMessages.h"
#include "protocol/room/MatchMessages.h"
#include "protocol/room/SocialMessages.h"
#include "protocol/room/TableMessages.h"
#include "protocol/room/WalletMessages.h"
#include "protocol/wire/PacketReader.h"
#include "protocol/wire/PacketWriter.h"
#include "util/ProxyList.h"

namespace cardora {

using namespace ServerCommand;

namespace {
constexpr auto START_DELAY = 500ms;

/// For the connection and the table's answer together, all retries included.
constexpr auto LOGIN_TIMEOUT = 10s;
constexpr int MAX_RETRIES = 3;
} // namespace

struct RoomSocketDataProvider::Decoders {
    TableMessages table;
    HandMessages hand;
    SocialMessages social;
    WalletMessages wallet;
    MatchMessages match;

    // One reader passes through the decoders in turn. The table, social and wallet decoders read
    // nothing for a command that is not theirs; one that consumed bytes of a foreign packet would
    // leave the next decoder starting in the middle of the body.
    void handle(PacketReader& packet) {
        table.handle(packet);
        hand.handle(packet);
        social.handle(packet);
        wallet.handle(packet);
        match.handle(packet);
    }
};

RoomSocketDataProvider::RoomSocketDataProvider() : _decoders(std::make_unique<Decoders>()) {
    _heartbeat.due.add({this, [this] { send(PacketWriter(CLI_CMD_HEART_BEAT)); }});
    _heartbeat.lost.add({this, &RoomSocketDataProvider::onHeartbeatsLost});
    context().addEventListener(CommandEventNames::CLOSE_ROOM_SOCKET,
                               {this, &RoomSocketDataProvider::closeSocket});
}

// Defaulted here, where Decoders is complete: the unique_ptr cannot delete a type that the header
// only declares.
RoomSocketDataProvider::~RoomSocketDataProvider() = default;

void RoomSocketDataProvider::setRequestLoginData(const Ref<RequestLoginData>& request) {
    if (!request)
        return;
    _requestLoginData = request;
    model().setData(ModelKeys::ROOM_REQUEST_LOGIN_DATA, request);
    // The timer belongs to _pendingStarts and not to this object, so shutDown can drop it, while a
    // plain closeSocket leaves a requested start pending.
    forTheRun::setTimeout(START_DELAY, {&_pendingStarts, [this] { startConnect(); }});
}

void RoomSocketDataProvider::closeSocket() {
    _connectTimeout.cancel();
    _heartbeat.stop();
    _wasRefused = false;
    ProxiedLink::closeSocket();
}

void RoomSocketDataProvider::shutDown() {
    _pendingStarts.dropCallbacks();
    closeSocket();
}

void RoomSocketDataProvider::startConnect() {
    // A refused login leaves its connection open, so that one is closed before the next is made;
    // closeSocket also clears the flag.
    if (_wasRefused)
        closeSocket();
    _reconnectTimes = 0;
    startConnectTimer();
    if (!connectTo(_requestLoginData->ip, _requestLoginData->port)) {
        closeSocket();
        context().dispatchEventWith(CommandEventNames::ROOM_SOCKET_ERROR);
    }
}

void RoomSocketDataProvider::startConnectTimer() {
    _connectTimeout.cancel();
    _connectTimeout = forTheRun::setTimeout(LOGIN_TIMEOUT, {this, &RoomSocketDataProvider::onConnectTimeout});
}

void RoomSocketDataProvider::onConnectTimeout() {
    if (model().getData(ModelKeys::USER_LOGINED_ROOM))
        return;
    closeSocket();
    reportAttempt(ATTEMPT_TIMED_OUT);
    proxyList().proxyChange();
    context().dispatchEventWith(CommandEventNames::ROOM_SOCKET_ERROR);
}

void RoomSocketDataProvider::reconnect() {
    proxyList().proxyChange();
    // After startConnect, the first three failures find the count at 0, 1 and 2 and connect again;
    // the fourth finds 3, closes the link and reports the error. The login timer is not restarted
    // here.
    if (_reconnectTimes < MAX_RETRIES) {
        ++_reconnectTimes;
        connectAgain();
        return;
    }
    closeSocket();
    context().dispatchEventWith(CommandEventNames::ROOM_SOCKET_ERROR);
}

void RoomSocketDataProvider::logIn() {
    context().dispatchEventWith(UIEventNames::ROOM_SOCKET_CONNECTED);
    const RequestLoginData& request = *_requestLoginData;
    PacketWriter login(CLI_CMD_LOGIN);
    login.writeInt32(request.tid).writeInt32(request.uid).writeString(request.mtkey);
    login.writeString(request.imgUrl).writeInt32(request.giftId);
    if (request.password)
        login.writeString(*request.password);
    send(login);
}

void RoomSocketDataProvider::socketInputHandler(PacketReader& packet) {
    switch (packet.command()) {
    case CLI_CMD_HEART_BEAT: return _heartbeat.onEcho();
    case SVR_CMD_LOGIN_SUCC:
    // The snapshot is decoded and published before the heartbeat starts. If it is malformed,
    // loginRoomSucc throws and the login timer stays armed.
    case SVR_CMD_RELOGIN_SUCC: _decoders->table.loginRoomSucc(packet); return onLoggedIn();
    case SVR_CMD_LOGIN_FAIL: return onLoginRefused(packet.readUInt16());
    default: return _decoders->handle(packet);
    }
}

void RoomSocketDataProvider::onLoggedIn() {
    _connectTimeout.cancel();
    // A watcher of the snapshot may have closed the link.
    if (connected())
        _heartbeat.start();
}

void RoomSocketDataProvider::onLoginRefused(int code) {
    _connectTimeout.cancel();
    // Set before the event goes out, so that a listener which closes the socket leaves the flag
    // cleared.
    _wasRefused = true;
    context().dispatchEventWith(CommandEventNames::ROOM_LOGIN_FAIL_DATA, code);
}

void RoomSocketDataProvider::socketCloseHandler() {
    // The heartbeat runs on: if nobody is leaving, its misses are what tells the player.
    _reconnectTimes = 0;
    context().dispatchEventWith(UIEventNames::ROOM_SOCKET_CLOSE);
}

void RoomSocketDataProvider::onHeartbeatsLost() {
    if (!model().getData(ModelKeys::USER_LOGINED_ROOM) || !userData())
        return;
    closeSocket();
    const DialogRequest dialog{
        .message = Localization::getText("ROOM.ROOM_LOSE_NETWORK_DESC"),
        .confirm = Localization::getText("ROOM.ROOM_LOSE_NETWORK_RETRY"),
        .cancel = Localization::getText("ROOM.ROOM_LOSE_NETWORK_GOBACK_ROOM"),
        .callback = {this, &RoomSocketDataProvider::onLostNetworkAnswer},
    };
    context().dispatchEventWith(UIEventNames::OPEN_NETWORK_DIALOG, {dialog, "common-network-dialog-icon"});
}

void RoomSocketDataProvider::onLostNetworkAnswer(DialogCallback answer) {
    // Whatever the link carried last, a relief included, may have been lost with it.
    _decoders->wallet.checkBalance();
    const bool isRetry = answer == DialogCallback::CONFIRM;
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, isRetry);
    if (isRetry) {
        // reconnect starts no timer itself, so without this line a retry would run without the
        // login limit. It has to come first, because reconnect may give up at once and cancel the
        // timer through closeSocket.
        startConnectTimer();
        reconnect();
    }
}

} // namespace cardora
