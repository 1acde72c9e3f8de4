#include "ui/hub/FriendInvitations.h"

#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/OwnSeat.h"
#include "domain/social/Invitations.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "ui/tips/TopTipWithButton.h"

namespace cardora {

namespace {

void dispatchOnScreen(auto event, const auto&... data) {
    FrameworkGlobal::screenNavigator()->activeScreen()->dispatchEventWith(event, data...);
}

void enterRoom(Event<> transition, RequestLoginData::Origin from, const RoomInfo& table) {
    dispatchOnScreen(transition);
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                {.enterFrom = from, .roomInfo = table});
}

void join(const RoomInfo& table) {
    const QString screen = FrameworkGlobal::activeScreenID();
    if (screen == ScreenNames::NORMAL_HALL)
        enterRoom(ScreenNavEventNames::NORMAL_HALL_2_GAME_ROOM, RequestLoginData::NORMAL_HALL, table);
    else if (screen == ScreenNames::MAIN_PAGE)
        enterRoom(ScreenNavEventNames::MAIN_PAGE_2_GAME_ROOM, RequestLoginData::MAIN_PAGE, table);
    else if (screen == ScreenNames::GAME_ROOM)
        dispatchOnScreen(UIEventNames::ACCEPT_FRIENDS_INVITE, table);
}

} // namespace

void showFriendsInvite(const FriendInvitation& invitation) {
    const bool isInHand = FrameworkGlobal::activeScreenID() == ScreenNames::GAME_ROOM && isSelfInGame();
    const QString text = Localization::getText(
        isInHand ? "FRIEND.INGAME_INVITE_TIP" : "FRIEND.OUTGAME_INVITE_TIP", invitation.name);
    make<TopTipWithButton>(text, Callback<>(&context(), [table = invitation.table] { join(table); }))->show();
}

} // namespace cardora
