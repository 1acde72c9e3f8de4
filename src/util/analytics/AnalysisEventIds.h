/*
 * Holds the identifiers that callers hand to AnalysisUtil::onEvent, as compile-time string views
 * without any logic. The prefix of a name groups it by the place or the kind of event, and no
 * table or enumeration ties the names together. A new event therefore needs just one more line
 * here, and nothing checks that its text is unique.
 */
#pragma once

#include <string_view>

/// The names of the usage events.
namespace cardora::AnalysisEventIds {

// Each text repeats the name of its constant. Keep the two in step when copying a line: a text
// left unchanged still compiles, and two events then share one identifier.
inline constexpr std::string_view HOME_PAGE_LOGOUT = "HOME_PAGE_LOGOUT";
// Not the same event as SEC_MENU_SYSTEM_HELP, which has an identifier of its own.
inline constexpr std::string_view HOME_PAGE_HELP = "HOME_PAGE_HELP";
inline constexpr std::string_view HOME_PAGE_HEAD_IMG = "HOME_PAGE_HEAD_IMG";
// The longer prefix HOME_PAGE_ACT_ sets these five apart from the other HOME_PAGE_ names, yet a
// search for HOME_PAGE_ still finds them all.
inline constexpr std::string_view HOME_PAGE_ACT_LATEST = "HOME_PAGE_ACT_LATEST";
inline constexpr std::string_view HOME_PAGE_ACT_DAILY_SIGN_IN = "HOME_PAGE_ACT_DAILY_SIGN_IN";
inline constexpr std::string_view HOME_PAGE_ACT_LOTTERY_TICKET = "HOME_PAGE_ACT_LOTTERY_TICKET";
inline constexpr std::string_view HOME_PAGE_ACT_TASK = "HOME_PAGE_ACT_TASK";
inline constexpr std::string_view HOME_PAGE_ACT_WHEEL = "HOME_PAGE_ACT_WHEEL";
// MAIN_PAGE_, MAIN_MENU_ and HOME_PAGE_ are three separate groups, and MAIN_MENU_HOME_PAGE belongs
// to the second. Take care which one a call site means, since the compiler accepts any of them.
inline constexpr std::string_view MAIN_PAGE_MATCH_HALL = "MAIN_PAGE_MATCH_HALL";
inline constexpr std::string_view MAIN_PAGE_NORMAL_HALL = "MAIN_PAGE_NORMAL_HALL";
inline constexpr std::string_view MAIN_PAGE_PLAY_NOW = "MAIN_PAGE_PLAY_NOW";
inline constexpr std::string_view MAIN_MENU_HOME_PAGE = "MAIN_MENU_HOME_PAGE";
inline constexpr std::string_view MAIN_MENU_STORE = "MAIN_MENU_STORE";
inline constexpr std::string_view MAIN_MENU_RANKING = "MAIN_MENU_RANKING";
inline constexpr std::string_view MAIN_MENU_SYSTEM = "MAIN_MENU_SYSTEM";
inline constexpr std::string_view MAIN_MENU_FRIEND = "MAIN_MENU_FRIEND";
inline constexpr std::string_view MAIN_MENU_MSG = "MAIN_MENU_MSG";
inline constexpr std::string_view MAIN_MENU_USERINFO = "MAIN_MENU_USERINFO";
// After SEC_MENU_ comes the MAIN_MENU_ entry that the name belongs to, and then the item:
// SEC_MENU_STORE_CHIPS goes with MAIN_MENU_STORE. MAIN_MENU_HOME_PAGE and MAIN_MENU_FRIEND have no
// such second level.
inline constexpr std::string_view SEC_MENU_STORE_CHIPS = "SEC_MENU_STORE_CHIPS";
inline constexpr std::string_view SEC_MENU_STORE_PROPS = "SEC_MENU_STORE_PROPS";
inline constexpr std::string_view SEC_MENU_STORE_VIP = "SEC_MENU_STORE_VIP";
inline constexpr std::string_view SEC_MENU_STORE_HISTORY = "SEC_MENU_STORE_HISTORY";
inline constexpr std::string_view SEC_MENU_RANKING_ALL = "SEC_MENU_RANKING_ALL";
// FRIEND is the item here and in SEC_MENU_MSG_FRIEND, not the menu entry MAIN_MENU_FRIEND.
inline constexpr std::string_view SEC_MENU_RANKING_FRIEND = "SEC_MENU_RANKING_FRIEND";
inline constexpr std::string_view SEC_MENU_SYSTEM_SETTING = "SEC_MENU_SYSTEM_SETTING";
inline constexpr std::string_view SEC_MENU_SYSTEM_HELP = "SEC_MENU_SYSTEM_HELP";
inline constexpr std::string_view SEC_MENU_SYSTEM_FEEDBACK = "SEC_MENU_SYSTEM_FEEDBACK";
inline constexpr std::string_view SEC_MENU_MSG_ALL = "SEC_MENU_MSG_ALL";
inline constexpr std::string_view SEC_MENU_MSG_FRIEND = "SEC_MENU_MSG_FRIEND";
inline constexpr std::string_view SEC_MENU_MSG_SYSTEM = "SEC_MENU_MSG_SYSTEM";
inline constexpr std::string_view SEC_MENU_USERINFO_DETAIL = "SEC_MENU_USERINFO_DETAIL";
inline constexpr std::string_view SEC_MENU_USERINFO_GLORY = "SEC_MENU_USERINFO_GLORY";
inline constexpr std::string_view SEC_MENU_USERINFO_STAT = "SEC_MENU_USERINFO_STAT";
inline constexpr std::string_view NORMAL_HALL_JUNIOR = "NORMAL_HALL_JUNIOR";
inline constexpr std::string_view NORMAL_HALL_MIDDLE = "NORMAL_HALL_MIDDLE";
inline constexpr std::string_view NORMAL_HALL_SENIOR = "NORMAL_HALL_SENIOR";
inline constexpr std::string_view NORMAL_HALL_FAST = "NORMAL_HALL_FAST";
// Separate from MAIN_PAGE_PLAY_NOW, so the same action can be told apart by the place where it was
// chosen.
inline constexpr std::string_view NORMAL_HALL_PLAY_NOW = "NORMAL_HALL_PLAY_NOW";
inline constexpr std::string_view NORMAL_HALL_RETURN = "NORMAL_HALL_RETURN";
inline constexpr std::string_view NORMAL_HALL_LIST_VIEW_MODE = "NORMAL_HALL_LIST_VIEW_MODE";
inline constexpr std::string_view NORMAL_HALL_SETTING = "NORMAL_HALL_SETTING";
inline constexpr std::string_view NORMAL_HALL_FIND_ROOM_BY_ID = "NORMAL_HALL_FIND_ROOM_BY_ID";
// Leaving is split by place as well: this name is for the room, NORMAL_HALL_RETURN for the hall.
inline constexpr std::string_view ROOM_RETURN = "ROOM_RETURN";
inline constexpr std::string_view ROOM_STAND_UP = "ROOM_STAND_UP";
inline constexpr std::string_view ROOM_CHANGE_TABLE = "ROOM_CHANGE_TABLE";
inline constexpr std::string_view ROOM_DEALER = "ROOM_DEALER";
inline constexpr std::string_view ROOM_CHANGE_DEALER = "ROOM_CHANGE_DEALER";
inline constexpr std::string_view ROOM_CHIPS_PRESENT = "ROOM_CHIPS_PRESENT";
inline constexpr std::string_view ROOM_CALCULATOR = "ROOM_CALCULATOR";
inline constexpr std::string_view ROOM_CHAT = "ROOM_CHAT";
// Three ROOM_ names end in STORE: this one, ROOM_STORE and ROOM_HDDJ_TO_STORE. Together with
// MAIN_MENU_STORE they keep the ways to the store distinct, so they are not interchangeable.
inline constexpr std::string_view ROOM_CRASH_TO_STORE = "ROOM_CRASH_TO_STORE";
inline constexpr std::string_view ROOM_EXPRESSION = "ROOM_EXPRESSION";
inline constexpr std::string_view ROOM_MY_HEAD = "ROOM_MY_HEAD";
inline constexpr std::string_view ROOM_OTHER_HEAD = "ROOM_OTHER_HEAD";
inline constexpr std::string_view ROOM_GIFT = "ROOM_GIFT";
inline constexpr std::string_view ROOM_STORE = "ROOM_STORE";
inline constexpr std::string_view ROOM_HDDJ_USE = "ROOM_HDDJ_USE";
inline constexpr std::string_view ROOM_HDDJ_TO_STORE = "ROOM_HDDJ_TO_STORE";
inline constexpr std::string_view ROOM_ADD_FRIEND = "ROOM_ADD_FRIEND";
// The three GIFT_BUY_FOR_ names differ by who receives the gift. GIFT_USE involves no purchase in
// its name, and ROOM_GIFT stays in the room's group.
inline constexpr std::string_view GIFT_BUY_FOR_PERSON = "GIFT_BUY_FOR_PERSON";
inline constexpr std::string_view GIFT_USE = "GIFT_USE";
inline constexpr std::string_view GIFT_BUY_FOR_SELF = "GIFT_BUY_FOR_SELF";
inline constexpr std::string_view GIFT_BUY_FOR_TABLE = "GIFT_BUY_FOR_TABLE";
// A single name for any login, beside the _SUCC names further down that tell the login methods
// apart. The ending is written out here and shortened there.
inline constexpr std::string_view EVT_LOGIN_SUCCESS = "EVT_LOGIN_SUCCESS";
inline constexpr std::string_view EVT_AUTO_FOLD = "EVT_AUTO_FOLD";
inline constexpr std::string_view EVT_CONNECTION_FAILED = "EVT_CONNECTION_FAILED";
inline constexpr std::string_view EVT_PURCHASE = "EVT_PURCHASE";
inline constexpr std::string_view EVT_PURCHASE_WEB = "EVT_PURCHASE_WEB";
// The stem is ORDER and not PURCHASE, so a search for EVT_PURCHASE finds the other three of this
// set but misses this one.
inline constexpr std::string_view EVT_ORDER_CANCEL = "EVT_ORDER_CANCEL";
inline constexpr std::string_view EVT_PURCHASE_FAILED = "EVT_PURCHASE_FAILED";
// From here on the names come in threes, for six login methods: the bare name, then _SUCC and
// _FAIL for the two outcomes. A method added later needs all three to match. The ending is _FAIL,
// unlike the _FAILED of the EVT_ names.
inline constexpr std::string_view LOGIN_GUEST = "LOGIN_GUEST";
inline constexpr std::string_view LOGIN_GUEST_SUCC = "LOGIN_GUEST_SUCC";
inline constexpr std::string_view LOGIN_GUEST_FAIL = "LOGIN_GUEST_FAIL";
inline constexpr std::string_view LOGIN_VX = "LOGIN_VX";
inline constexpr std::string_view LOGIN_VX_SUCC = "LOGIN_VX_SUCC";
inline constexpr std::string_view LOGIN_VX_FAIL = "LOGIN_VX_FAIL";
inline constexpr std::string_view LOGIN_FACEBOOK = "LOGIN_FACEBOOK";
inline constexpr std::string_view LOGIN_FACEBOOK_SUCC = "LOGIN_FACEBOOK_SUCC";
inline constexpr std::string_view LOGIN_FACEBOOK_FAIL = "LOGIN_FACEBOOK_FAIL";
inline constexpr std::string_view LOGIN_SINA = "LOGIN_SINA";
inline constexpr std::string_view LOGIN_SINA_SUCC = "LOGIN_SINA_SUCC";
inline constexpr std::string_view LOGIN_SINA_FAIL = "LOGIN_SINA_FAIL";
inline constexpr std::string_view LOGIN_RENREN = "LOGIN_RENREN";
inline constexpr std::string_view LOGIN_RENREN_SUCC = "LOGIN_RENREN_SUCC";
inline constexpr std::string_view LOGIN_RENREN_FAIL = "LOGIN_RENREN_FAIL";
inline constexpr std::string_view LOGIN_QQ = "LOGIN_QQ";
inline constexpr std::string_view LOGIN_QQ_SUCC = "LOGIN_QQ_SUCC";
inline constexpr std::string_view LOGIN_QQ_FAIL = "LOGIN_QQ_FAIL";

} // namespace cardora::AnalysisEventIds
