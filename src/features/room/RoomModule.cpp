/*
 * Owns the table's connections and services and ties them to login, logout and the app's life
 * cycle. Login opens the laba connection anew, and logout shuts all three connections down.
 * Suspending closes the room and laba connections and notes in _needReconnect whether the user has
 * to be brought back to a table. The next activation with a user logged in reads and clears that
 * note, then enters the table again.
 */
#include "features/room/RoomModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/social/Invitations.h"
#include "features/players/invite/RoomInviteFriendsPage.h"
#include "features/review/GameReviewPopUp.h"
#include "features/review/record/GameReviewRecorder.h"
#include "features/room/TableActions.h"
#include "features/room/TableEntry.h"
#include "features/room/broadcast/BroadcastMessages.h"
#include "features/room/services/ChatService.h"
#include "features/room/services/DealerService.h"
#include "features/room/services/LottoOrders.h"
#include "features/room/services/PlayerService.h"
#include "features/room/services/PropService.h"
#include "features/room/services/TournamentPrizes.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "platform/device/Device.h"
#include "protocol/CommonFunction.h"
#include "protocol/SlotSocketDataProvider.h"
#include "protocol/room/RoomSocketDataProvider.h"
#include "ui/hub/KeptPopUp.h"
#include "util/TableLimit.h"

namespace cardora {

namespace {

const char* platformName() {
    if (runtimeInfo().isIOS())
        return "ios";
    return runtimeInfo().isAndroid() ? "android" : "desktop";
}

void reportReturnToGame() {
    httpService().POST({
        {"mod", "tj"},
        {"act", "loginNineOne"},
        {"platform", platformName()},
        {"device", runtimeInfo().device()},
        {"version", runtimeInfo().getConfigText("version")},
    });
}

} // namespace

// The order of the members matters: they are built from top to bottom and destroyed in reverse, so
// each one is built after the parts handed to it, as laba is after broadcastMessages, and goes
// before them.
struct RoomModule::Parts {
    BroadcastMessages broadcastMessages;
    RoomSocketDataProvider room;
    SlotSocketDataProvider slot;
    LabaSocketDataProvider laba{broadcastMessages};

    TableEntry entry{room, slot, laba};
    TableActions actions{room, slot};
    ChatService chat{room};
    LottoOrders lotto{room};
    PlayerService players{laba};
    DealerService dealers;
    PropService props;
    TournamentPrizes prizes;
};

// Constructor and destructor are defined here, where Parts is complete, because destroying _parts
// needs the whole type.
RoomModule::RoomModule() = default;

RoomModule::~RoomModule() = default;

void RoomModule::initialize() {
    // Comes before the registrations, because the handlers use _parts without checking it.
    _parts = std::make_unique<Parts>();
    model().setData(ModelKeys::APP_DEACTIVATE, false);
    model().setData(ModelKeys::USER_LOGINED_ROOM, false);
    model().setData(ModelKeys::PRIVATE_ROOM_OWNER, 0);
    TableLimit::setPlayNow({this, [] { CommonFunction::playNow(); }});

    context().addEventListener(CommandEventNames::USER_LOGGED_IN, {this, &RoomModule::userLoginHandler});
    context().addEventListener(CommandEventNames::USER_LOGGED_OUT, {this, &RoomModule::userLogoutHandler});
    device().deactivated.add({this, &RoomModule::appDeactivateHandler});
    device().suspended.add({this, &RoomModule::appSuspendHandler});
    device().activated.add({this, &RoomModule::appActivateHandler});

    context().addEventListener(CommandEventNames::OPEN_GAME_REVIEW_POP_UP,
                               {this, [] { keptPopUp<GameReviewPopUp>()->show(); }});
    context().addEventListener(UIEventNames::SHOW_INVITE_FRIENDS_DIALOG,
                               {this, [] { keptPopUp<RoomInviteFriendsPage>()->showPopUp(); }});
}

void RoomModule::userLoginHandler() {
    // A connection left from before is closed first, so the new user starts on a fresh one.
    _parts->laba.closeSocket();
    _parts->laba.startConnect();
    _parts->dealers.getDealerData();
    _parts->props.loadThrowableCount();
}

void RoomModule::userLogoutHandler() {
    // Left set, it would make a later activation try to enter a table again for a user who has
    // logged out.
    _needReconnect = false;
    _parts->laba.shutDown();
    _parts->room.shutDown();
    _parts->slot.shutDown();
    _parts->entry.forgetUser();
    GameReviewRecorder::clearGameReviewVct();
}

void RoomModule::appDeactivateHandler() {
    model().setData(ModelKeys::APP_DEACTIVATE, true);
}

void RoomModule::appSuspendHandler() {
    _isSuspend = true;
    // All three must hold: in a room, logged in and not in the tutorial. A user in the tutorial
    // gives false, so the room is closed with closeSocket() and the next activation does not enter
    // a table.
    _needReconnect = model().getData(ModelKeys::USER_IN_ROOM) && userData() && !isTutoriaRunning();
    if (_needReconnect)
        _parts->room.shutDown();
    else
        _parts->room.closeSocket();
    _parts->laba.closeSocket();
}

void RoomModule::appActivateHandler() {
    model().setData(ModelKeys::APP_DEACTIVATE, false);
    // Cleared before the check for a user, so a suspension is reported at most once, and not at
    // all if nobody is logged in on return.
    const bool wasSuspended = std::exchange(_isSuspend, false);
    if (!userData())
        return;

    if (wasSuspended)
        reportReturnToGame();
    if (!_parts->laba.connected())
        _parts->laba.startConnect();
    // The exchange clears the note, so one suspension leads to at most one re-entry. The event for
    // leaving goes out before enterAgain() starts the new entry.
    if (std::exchange(_needReconnect, false)) {
        context().dispatchEventWith(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, true);
        _parts->entry.enterAgain();
    }
    httpService().POST({{"mod", "token"}, {"act", "active"}}, {this, &RoomModule::onPendingInvitation});
}

void RoomModule::onPendingInvitation(const QString& reply) {
    const Value invitation = Value::parse(reply);
    // Any ret other than 1 ends here silently. An invitation without a name still goes out, under
    // the localized fallback.
    if (invitation["ret"].toInt() != 1)
        return;
    const QString name = invitation["name"].toString(Localization::getText("FRIEND.UNNAMED_INVITER"));
    context().dispatchEventWith(UIEventNames::SHOW_FRIENDS_INVITE, {name, RoomInfo::parse(invitation)});
}

} // namespace cardora
