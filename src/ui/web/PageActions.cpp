/*
 * Carries out the trips that pages and activities offer, mostly by dispatching events and
 * switching screens. Each trip to a table or a hall first looks at where the player is: outside a
 * room it goes straight there, at a table without a hand it leaves at once, and during a hand it
 * asks first and acts in the callback. Data for the next screen travels ahead of it, through the
 * model or through a "prepare" event.
 */
#include "ui/web/PageActions.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/RoomMove.h"
#include "domain/store/StoreRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "protocol/CommonFunction.h"
#include "util/Questions.h"

#include <array>

namespace cardora::PageActions {

namespace {

using namespace UIEventNames;
using Origin = RequestLoginData::Origin;

// Codes that need data or depend on where the player is have no entry here, so `openerOf` returns
// null for them.
constexpr std::array<std::pair<int, const Event<>*>, 9> OPENERS{{
    {3, &SHOW_ACT_WHEEL},
    {10, &DOLL_COLLECT_POPUP},
    {11, &SHOW_ACT_LOTTERY},
    {12, &CommandEventNames::OPEN_FRIEND_POP_UP},
    {14, &ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP},
    {17, &DIDMOND_WINNER_REWARD_POPUP},
    {18, &SHOW_REWARD_CODE},
    {19, &SHOW_PENALTY_KICK_POPUP},
    {20, &GOLDEN_KEY_WINNER_REWARD_POPUP},
}};

/// The store's page for each kind of goods.
constexpr std::array<std::pair<const char*, const char*>, 4> STORE_PAGES{{
    {"chip", StoreRequest::CHIPS_PAGE},
    {"mirrun", StoreRequest::VX_PAGE},
    {"vip", StoreRequest::VIP_PAGE},
    {"prop", StoreRequest::PROPS_PAGE},
}};

bool inRoom() {
    return CommonFunction::activeScreenId() == ScreenNames::GAME_ROOM;
}

/// Asks whether to leave the hand that the player is in for what the page offers.
void askToLeave(Callback<> leave) {
    askToConfirm("ROOM.ROOM_ACTIVITY_JOIN_TIPS", leave);
}

void leaveRoomFor(const RoomMove& move) {
    context().dispatchEventWith(USER_STAND_UP_AND_LEAVE_ROOM, move);
}

/// So that leaving the table leads to that screen.
void setEnterFrom(Origin origin) {
    // Changes nothing when the model holds no login request or the request already names that
    // origin.
    const auto request = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
    if (!request || request->enterFrom == origin)
        return;
    request->enterFrom = origin;
    model().setData(ModelKeys::ROOM_REQUEST_LOGIN_DATA, request);
}

} // namespace

const Event<>* openerOf(int code) {
    const auto found = std::ranges::find(OPENERS, code, &std::pair<int, const Event<>*>::first);
    return found == OPENERS.end() ? nullptr : found->second;
}

// In a hand the move is the `NEXT_HAND` kind, sent only from the question's callback; without a
// hand the plain kind goes out at once.
void playNow() {
    if (!inRoom())
        return CommonFunction::playNow();
    if (!isSelfInGame())
        return leaveRoomFor({.type = RoomMove::ROOM_TO_ROOM_PLAY_NOW});
    askToLeave({&context(), [] { leaveRoomFor({.type = RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW}); }});
}

void openStore(const std::optional<QString>& type, const std::optional<QString>& channel) {
    // Left at its defaults unless both texts are given and the kind is listed. "vip" with channel
    // "3" asks for `VIP_PAGE` with `type` "3": the request's `type` carries the channel, not the
    // kind of goods.
    StoreRequest request;
    if (type && channel) {
        const auto page =
            std::ranges::find_if(STORE_PAGES, [&](const auto& each) { return *type == each.first; });
        if (page != STORE_PAGES.end())
            request = {.page = page->second, .type = *channel, .withChannel = true};
    }
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, request);
}

void playInField(int field) {
    if (!inRoom()) {
        CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, 1);
        context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                    {.playNow = true, .enterFrom = Origin::MAIN_PAGE, .field = field});
        return;
    }
    // Without login data the table counts as another field, and the player is moved.
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    const bool isThatField = table && int(table->tableLevel) == field;
    if (isThatField) {
        // Someone who only watches at such a table stays without a tip.
        if (isSelfInGame())
            context().dispatchEventWith(
                SHOW_TOP_TIP, Localization::getText("ACTIVITY.ROOM_IN_ACT_ROOM_AND_JOIN_ACTIVITY_TIPS"));
        return;
    }
    if (!isSelfInGame())
        return leaveRoomFor({.type = RoomMove::ROOM_TO_ROOM_PLAY_NOW_BIG_FIELD, .field = field});
    // The callback keeps its own copy of `field`, since the answer comes after this function has
    // returned.
    askToLeave({&context(), [field] {
                    leaveRoomFor(
                        {.type = RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW_BIG_FIELD, .field = field});
                }});
}

void openNormalHall(int tab) {
    // Outside a room this runs before the screen changes, so that the hall can open at the tab.
    const auto preselect = [tab] {
        context().dispatchEventWith(CommandEventNames::PREPARE_SET_NORMAL_HALL_TAB_INDEX, tab);
    };
    if (!inRoom()) {
        preselect();
        return CommonFunction::gotoScreen(ScreenNames::NORMAL_HALL, 1);
    }
    // Must precede the leaving below, which lands on the screen that the request names.
    setEnterFrom(Origin::NORMAL_HALL);
    if (isSelfInGame()) {
        // No screen is opened here: the player leaves without a further move, and `enterFrom`
        // decides where that leads. The tab is asked for only once the player has agreed.
        return askToLeave({&context(), [preselect] {
                               context().dispatchEventWith(USER_STAND_UP_AND_LEAVE_ROOM, std::nullopt);
                               preselect();
                           }});
    }
    context().dispatchEventWith(USER_DIRECT_LEAVE_ROOM);
    preselect();
    CommonFunction::gotoScreen(ScreenNames::NORMAL_HALL, 1);
}

// Takes the same three ways as `openNormalHall`. During a hand `screen` is not used and `origin`
// alone names the landing, so the two must mean the same hall. Without `tab` no tab event is sent.
void openTournamentHall(Origin origin, const QString& screen, std::optional<int> tab) {
    const auto preselect = [tab] {
        if (tab)
            context().dispatchEventWith(CommandEventNames::PREPARE_SET_MATCH_HALL_TAB_INDEX, *tab);
    };
    if (!inRoom()) {
        preselect();
        return CommonFunction::gotoScreen(screen, 1);
    }
    setEnterFrom(origin);
    if (isSelfInGame()) {
        return askToLeave({&context(), [preselect] {
                               context().dispatchEventWith(USER_STAND_UP_AND_LEAVE_ROOM, std::nullopt);
                               preselect();
                           }});
    }
    context().dispatchEventWith(USER_DIRECT_LEAVE_ROOM);
    preselect();
    CommonFunction::gotoScreen(screen, 1);
}

} // namespace cardora::PageActions
