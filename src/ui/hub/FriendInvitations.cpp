/*
 * Turns a friend's invitation into a banner whose button takes the player to the friend's table.
 * The wording is settled when the banner appears, but the way to the table is chosen in join(),
 * when the button is pressed, since the player may have changed screens in between.
 */
#include "ui/hub/FriendInvitations.h"

#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/OwnSeat.h"
#include "domain/social/Invitations.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Screen.h"
#include "platform/widgets/ScreenNavigator.h"
#include "protocol/CommonFunction.h"
#include "ui/tips/TopTipWithButton.h"

namespace cardora {

namespace {

// At a table the table's screen changes tables itself.
void join(const RoomInfo& table) {
    if (FrameworkGlobal::activeScreenID() == ScreenNames::GAME_ROOM)
        FrameworkGlobal::screenNavigator()->activeScreen()->dispatchEventWith(
            UIEventNames::ACCEPT_FRIENDS_INVITE, table);
    else
        CommonFunction::enterFromLobby(table);
}

} // namespace

void showFriendsInvite(const FriendInvitation& invitation) {
    // Sitting at a table is not enough: the player must also be in the game there.
    const bool isInHand = FrameworkGlobal::activeScreenID() == ScreenNames::GAME_ROOM && isSelfInGame();
    const QString text = Localization::getText(
        isInHand ? "FRIEND.INGAME_INVITE_TIP" : "FRIEND.OUTGAME_INVITE_TIP", invitation.name);
    // The callback holds its own copy of the table, as the invitation may be gone by the time of
    // the press.
    make<TopTipWithButton>(text, Callback<>(&context(), [table = invitation.table] { join(table); }))->show();
}

} // namespace cardora
