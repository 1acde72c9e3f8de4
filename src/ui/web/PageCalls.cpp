#include "ui/web/PageCalls.h"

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
#include "platform/core/Value.h"
#include "protocol/CommonFunction.h"
#include "util/Questions.h"

#include <array>

namespace cardora::PageCalls {

namespace {

using namespace UIEventNames;
using Origin = RequestLoginData::Origin;

/// The event of each code that only opens something, and so needs nothing from the page.
constexpr std::array<std::pair<int, const Event<>*>, 12> OPENERS{{
    {3, &SHOW_ACT_WHEEL},
    {10, &DOLL_COLLECT_POPUP},
    {11, &SHOW_ACT_LOTTERY},
    {12, &CommandEventNames::OPEN_FRIEND_POP_UP},
    {14, &ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP},
    {17, &DIDMOND_WINNER_REWARD_POPUP},
    {18, &SHOW_REWARD_CODE},
    {19, &SHOW_PENALTY_KICK_POPUP},
    {20, &GOLDEN_KEY_WINNER_REWARD_POPUP},
    {22, &SHOW_ACT_TASK},
    {23, &CommandEventNames::OPEN_FRIEND_POP_UP},
    {24, &CHECK_AUTO_HTML_PAGE},
}};

/// The codes that only close the view.
constexpr std::array CLOSERS{0, 9};

/// The store's page for each kind of goods that a page may name.
constexpr std::array<std::pair<const char*, const char*>, 4> STORE_PAGES{{
    {"chip", StoreRequest::CHIPS_PAGE},
    {"mirrun", StoreRequest::VX_PAGE},
    {"vip", StoreRequest::VIP_PAGE},
    {"prop", StoreRequest::PROPS_PAGE},
}};

const Event<>* openerOf(int code) {
    const auto found = std::ranges::find(OPENERS, code, &std::pair<int, const Event<>*>::first);
    return found == OPENERS.end() ? nullptr : found->second;
}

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
    const auto request = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA);
    if (!request || request->enterFrom == origin)
        return;
    request->enterFrom = origin;
    model().setData(ModelKeys::ROOM_REQUEST_LOGIN_DATA, request);
}

void playNow() {
    if (!inRoom())
        return CommonFunction::playNow();
    if (!isSelfInGame())
        return leaveRoomFor({.type = RoomMove::ROOM_TO_ROOM_PLAY_NOW});
    askToLeave({&context(), [] { leaveRoomFor({.type = RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW}); }});
}

void openStore(const Value& data) {
    StoreRequest request;
    if (data.has("type") && data.has("stab")) {
        const QString type = data["type"].toString();
        const auto page =
            std::ranges::find_if(STORE_PAGES, [&](const auto& each) { return type == each.first; });
        if (page != STORE_PAGES.end())
            request = {.page = page->second, .type = data["stab"].toInt()};
    }
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, request);
}

void playInField(const Value& data) {
    if (!data.exists())
        return;
    const int field = data.toInt();
    if (!inRoom()) {
        CommonFunction::gotoScreen(ScreenNames::GAME_ROOM, 1);
        context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM,
                                    {.playNow = true, .enterFrom = Origin::MAIN_PAGE, .field = field});
        return;
    }
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    const bool isThatField = table && int(table->tableLevel) == field;
    if (isThatField) {
        if (isSelfInGame())
            context().dispatchEventWith(
                SHOW_TOP_TIP, Localization::getText("ACTIVITY.ROOM_IN_ACT_ROOM_AND_JOIN_ACTIVITY_TIPS"));
        return;
    }
    if (!isSelfInGame())
        return leaveRoomFor({.type = RoomMove::ROOM_TO_ROOM_PLAY_NOW_BIG_FIELD, .field = field});
    askToLeave({&context(), [field] {
                    leaveRoomFor(
                        {.type = RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW_BIG_FIELD, .field = field});
                }});
}

void openNormalHall(const Value& data) {
    const int tab = data.toInt();
    const auto preselect = [tab] {
        context().dispatchEventWith(CommandEventNames::PREPARE_SET_NORMAL_HALL_TAB_INDEX, tab);
    };
    if (!inRoom()) {
        preselect();
        return CommonFunction::gotoScreen(ScreenNames::NORMAL_HALL, 1);
    }
    setEnterFrom(Origin::NORMAL_HALL);
    if (isSelfInGame()) {
        return askToLeave({&context(), [preselect] {
                               context().dispatchEventWith(USER_STAND_UP_AND_LEAVE_ROOM, std::nullopt);
                               preselect();
                           }});
    }
    context().dispatchEventWith(USER_DIRECT_LEAVE_ROOM);
    preselect();
    CommonFunction::gotoScreen(ScreenNames::NORMAL_HALL, 1);
}

void openTournamentHall(Origin origin, const QString& screen) {
    if (!inRoom())
        return CommonFunction::gotoScreen(screen, 1);
    setEnterFrom(origin);
    if (isSelfInGame()) {
        return askToLeave(
            {&context(), [] { context().dispatchEventWith(USER_STAND_UP_AND_LEAVE_ROOM, std::nullopt); }});
    }
    context().dispatchEventWith(USER_DIRECT_LEAVE_ROOM);
    CommonFunction::gotoScreen(screen, 1);
}

} // namespace

bool isKnown(int code) {
    constexpr std::array OTHERS{1, 2, 4, 5, 7, 8, 25};
    const auto isIn = [code](const auto& codes) { return std::ranges::find(codes, code) != codes.end(); };
    return isIn(CLOSERS) || isIn(OTHERS) || openerOf(code) != nullptr;
}

void answer(int code, const Value& data) {
    if (const auto* opener = openerOf(code))
        return context().dispatchEventWith(*opener);
    switch (code) {
    case 1: return playNow();
    case 2: return openStore(data);
    case 4: return playInField(data);
    case 5: return openNormalHall(data);
    case 7: return openTournamentHall(Origin::SNG_HALL, ScreenNames::KNOCKOUT_HALL);
    case 8: return openTournamentHall(Origin::MTT_HALL, ScreenNames::MTTHall);
    case 25: return context().dispatchEventWith(SHOW_ACT_Centre, data.toString());
    default: return;
    }
}

} // namespace cardora::PageCalls
