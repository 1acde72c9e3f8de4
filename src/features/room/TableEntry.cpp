/*
 * Takes an entry event through to a login request on the room link. An entry that names a table
 * goes to enter() at once; otherwise quickIn() asks the web server for one, and its reply leads to
 * enter(). From there handOver() passes the shared request to the room link. A refused login comes
 * back as an event and either renews the session key and hands over again, asks the player, or
 * shows why the table is closed to them. Failures on the way end in one retry dialog, where the
 * kept search decides whether a retry searches again or repeats the last table.
 */
#include "features/room/TableEntry.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/BringGroup.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/LoginSuccData.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"
#include "protocol/LabaSocketDataProvider.h"
#include "protocol/SlotSocketDataProvider.h"
#include "protocol/room/RoomSocketDataProvider.h"
#include "util/ProxyList.h"

namespace cardora {

namespace {

constexpr auto LOGOUT_DELAY = 1s;

void confirmLeaveRoom() {
    // This is sent with false, while doubleLoginRoomError() sends the same event with true;
    // listeners receive that difference.
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, false);
}

// Codes that roomLoginFailHandler() deals with itself do not get here. A code without a text of
// its own falls back to the general connection failure, so the dialog has a message in any case.
const char* refusalTextId(int code) {
    switch (code) {
    case LoginSuccData::ERROR_LOGIN_USER_DISABLE: return "COMMON.USER_FORBIDDEN";
    case LoginSuccData::ERROR_LOGIN_ROOM_FULL: return "COMMON.ROOM_FULL";
    case LoginSuccData::ERROR_LOGIN_SERVER_STOP: return "ROOM.LEAVE_TABLE_CONFIRM";
    case LoginSuccData::ERROR_LOGIN_KICKOUT: return "ROOM.AGAIN_ENTER_ROOM_FAIL";
    // Not the network's fault: the table is gone, as a tournament's that a restart of the servers called off.
    case LoginSuccData::ERROR_LOGIN_TABLE_NOTEXIST: return "COMMON.ROOM_CLOSED";
    default: return "COMMON.CONNECT_ROOM_FAIL";
    }
}

// The dialog's callback is confirmLeaveRoom, so the answer leads out of the room; unlike the
// connection failure, a refusal offers no retry.
void showRefusal(int code) {
    const DialogRequest dialog{
        .message = Localization::getText(refusalTextId(code)),
        .callback = &confirmLeaveRoom,
    };
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, dialog);
}

} // namespace

TableEntry::TableEntry(RoomSocketDataProvider& room, SlotSocketDataProvider& slot,
                       LabaSocketDataProvider& laba)
    : _room(room), _slot(slot), _laba(laba) {
    _request->playNow = true;
    // The request is put in the model once. Later entries write into the fields of this same
    // object instead of setting the key again.
    model().setData(ModelKeys::ROOM_REQUEST_LOGIN_DATA, _request);
    context().addEventListener(CommandEventNames::ROOM_LOGIN_FAIL_DATA,
                               {this, &TableEntry::roomLoginFailHandler});

    using namespace CommandEventNames;
    context().addEventListener(PREPARE_LOGIN_ROOM, {this, &TableEntry::prepareLoginRoom});
    context().addEventListener(REQUEST_BRING_GROUPS_ENTER_ROOM,
                               {this, &TableEntry::prepareLoginBringGroupsRoom});
    context().addEventListener(ROOM_SOCKET_ERROR, {this, &TableEntry::badNetworkLeaveRoomHandler});
}

void TableEntry::enterAgain() {
    // A search that is still set means no table was found yet, so the same fields are posted
    // again. Once enter() has cleared it, the request holds the table's address and is handed over
    // as it is.
    if (_search)
        quickIn(*_search);
    else
        handOver();
}

void TableEntry::forgetUser() {
    // With the search gone, a later enterAgain() does not repeat a search made for the previous
    // user.
    _search.reset();
}

void TableEntry::prepareLoginRoom(const EnterRoomData& entry) {
    // These two fields are written before any table is known. They wait in the request while a
    // search is under way, because enter() does not set them.
    _request->playNow = entry.playNow;
    _request->enterFrom = entry.enterFrom;
    // A named table wins over a field. With neither, the search goes out with no fields of its own
    // and leaves the choice to the server.
    if (entry.roomInfo)
        enter(*entry.roomInfo);
    else if (entry.field)
        quickIn({{"field", *entry.field}});
    else
        quickIn({});
    // This does not wait for the search: the slot link may start connecting before a table has
    // been found.
    openSlotLink();
}

void TableEntry::prepareLoginBringGroupsRoom(const BringGroupEntry& entry) {
    _request->playNow = entry.playNow;
    _request->enterFrom = entry.enterFrom;
    quickIn({{"field", entry.group.field}, {"sb", entry.group.sb}, {"flag", entry.group.flag}});
    openSlotLink();
}

void TableEntry::openSlotLink() {
    // The test keeps a link that is already up when the player moves from one table to another.
    if (!_slot.connected())
        _slot.startConnect();
}

void TableEntry::quickIn(Value::Object search) {
    // The search is stored before the routing fields are put in front of it. It keeps {field}
    // while {mod, act, field} is posted, so a retry through quickIn() does not add mod and act a
    // second time.
    _search = search;
    search.insert(search.begin(), {{"mod", "table"}, {"act", "quickIn"}});
    httpService().POST(search, {this, &TableEntry::quickInHandler},
                       {this, &TableEntry::badNetworkLeaveRoomHandler});
}

void TableEntry::quickInHandler(const QString& reply) {
    // A reply that names no table keeps the search, so that a retry asks again.
    if (const auto table = RoomInfo::parse(Value::parse(reply)); isServerAddress(table.ip, table.port))
        enter(table);
    else
        badNetworkLeaveRoomHandler();
}

void TableEntry::enter(const RoomInfo& table) {
    // Without a user there is no uid or key to log in with. The return comes before anything is
    // changed, so the search and the request stay as they were.
    const auto user = userData();
    if (!user)
        return;
    // The table is known from here on, so enterAgain() now repeats this table instead of
    // searching.
    _search.reset();
    setAddress(table);
    _request->password = table.password;
    // A style of 0 leaves the style already in the request untouched.
    if (table.roomStyle != 0)
        _request->roomStyle = table.roomStyle;
    _request->uid = user->uid();
    _request->mtkey = user->get("mtkey").toString();
    _request->imgUrl = user->get("s_picture").toString();
    _request->giftId = user->get("user_gift").toInt();
    handOver();
}

void TableEntry::setAddress(const RoomInfo& table) {
    // Only where the table is gets replaced. resetMtkey() relies on this to move the player to
    // another table while password, user and entry details stay.
    _request->tid = table.tid;
    _request->ip = table.ip;
    _request->port = table.port;
}

void TableEntry::roomLoginFailHandler(int code) {
    // The first two codes are mended without asking, by fetching a new key and trying again. The
    // next two need the player's decision first. The rest are final and only shown.
    switch (code) {
    case LoginSuccData::ERROR_LOGIN_MTKEY:
    case LoginSuccData::ERROR_LOGIN_RECONN_ROOM: return reloginRoom();
    case LoginSuccData::ERROR_LOGIN_TABLE_ERR:
    case LoginSuccData::ERROR_LOGIN_OTHER_RELOGIN: return doubleLoginRoomError();
    default: return showRefusal(code);
    }
}

void TableEntry::reloginRoom() {
    httpService().POST({{"mod", "user"}, {"act", "setmtkey"}}, {this, &TableEntry::resetMtkey},
                       {this, &TableEntry::badNetworkLeaveRoomHandler});
}

void TableEntry::resetMtkey(const QString& reply) {
    const auto user = userData();
    if (!user)
        return;
    const Value renewal = Value::parse(reply);
    // This is checked before anything is stored, so a reply without a key leaves the user record,
    // the default parameters and the request with their old values.
    if (!renewal["mtkey"].exists()) {
        badNetworkLeaveRoomHandler();
        return;
    }
    // Both keys go to the user record and to the default parameters of later web requests. The
    // room login takes mtkey alone, which is why the request is updated separately below.
    for (const char* key : {"mtkey", "skey"}) {
        user->set(key, renewal[key]);
        httpService().addDefaultParams(key, renewal[key].toString());
    }
    _request->mtkey = renewal["mtkey"].toString();
    // The server names a table when the player still has a seat there.
    if (const RoomInfo table = RoomInfo::parse(renewal); table.tid != 0)
        setAddress(table);
    // The login is repeated with the new key, at the table the reply named or, when its tid was 0,
    // at the one already in the request.
    handOver();
}

// A table that names no server it can be reached at fails like one that cannot be reached, and the proxy is
// never asked to relay to nowhere.
void TableEntry::handOver() {
    if (isServerAddress(_request->ip, _request->port))
        _room.setRequestLoginData(_request);
    else
        badNetworkLeaveRoomHandler();
}

void TableEntry::doubleLoginRoomError() {
    // The room is told before the dialog opens, so this happens whatever the player then answers.
    context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, true);
    const DialogRequest dialog{
        .message = Localization::getText("COMMON.DOUBLE_LOGIN_ERROR"),
        .confirm = Localization::getText("COMMON.RELOGIN_ROOM"),
        .callback = {this, &TableEntry::onDoubleLoginAnswer},
    };
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, dialog);
}

void TableEntry::onDoubleLoginAnswer(DialogCallback answer) {
    // Confirming does not reuse the old key: it goes through reloginRoom(), which fetches a new
    // one and then hands the table over again.
    if (answer == DialogCallback::CONFIRM) {
        reloginRoom();
        return;
    }
    // Any other answer gives up the login: the player leaves the room, the room and broadcast
    // links close, and a second later the event that ends the login is raised.
    confirmLeaveRoom();
    _room.closeSocket();
    _laba.closeSocket();
    // The login ends as the broadcast link's notice of the same ends it, with its reason on the login screen.
    setTimeout(LOGOUT_DELAY,
               {this, [] { context().dispatchEventWith(CommandEventNames::ROOM_DOUBLE_LOGIN_ERROR); }});
}

void TableEntry::badNetworkLeaveRoomHandler() {
    const DialogRequest dialog{
        .message = Localization::getText("COMMON.CONNECT_ROOM_FAIL"),
        .confirm = Localization::getText("COMMON.RETRY"),
        .cancel = Localization::getText("COMMON.RETURN"),
        .callback = {this, &TableEntry::onConnectFailureAnswer},
        .cancelSP = true,
    };
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, dialog);
}

void TableEntry::onConnectFailureAnswer(DialogCallback answer) {
    // An answer other than CONFIRM leaves the room, so the dialog does not end with the player
    // still waiting for a table.
    if (answer == DialogCallback::CONFIRM)
        enterAgain();
    else
        confirmLeaveRoom();
}

} // namespace cardora
