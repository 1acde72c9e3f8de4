/*
 * Gives the signals between screens, pop-ups and the table their names and payload types. Each
 * constant pairs a text with the type of data that travels with it, and an empty argument list
 * means that nothing does. The constants are inline, so the sources that include this header share
 * one object for each. The text repeats the identifier except for REQUEST_LOGOUT, which goes by
 * "EVENT_REQUEST_LOGOUT", so a trace by text must look for that.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <QString>

#include <optional>

namespace cardora {

// Declarations are enough here because the structs serve only as template arguments. Code that
// builds or reads a payload needs the full definition and includes that type's own header.
struct BringGroup;
struct DealerAction;
struct DialogRequest;
struct DollChoice;
struct FriendInvitation;
struct NetworkDialogRequest;
struct NewerTipId;
struct RequestLoginData;
struct RoomInfo;
struct RoomMove;
struct SuperLottoVO;
struct TableUserData;
struct TopTipRequest;
struct TournamentVO;
struct WebPageRequest;
struct WheelPrizeContact;
// An enum class without a stated base rests on int, so this declaration is already a complete
// type. The definition has to keep the same base, or the two no longer match.
enum class LogoutSource;

/// Events on the global context that open and close pop-ups, tips, pages and the panels of the table.
namespace UIEventNames {

// Dialogs, tips and pages. A plain text may stand for a dialog or a top tip.
inline constexpr Event<DialogRequest> OPEN_DIALOG{"OPEN_DIALOG"};
inline constexpr Event<NetworkDialogRequest> OPEN_NETWORK_DIALOG{"OPEN_NETWORK_DIALOG"};
inline constexpr Event<TopTipRequest> SHOW_TOP_TIP{"SHOW_TOP_TIP"};
inline constexpr Event<WebPageRequest> SHOW_WEB_PAGE{"SHOW_WEB_PAGE"};
inline constexpr Event<Ref<TableUserData>> SHOW_USER_INFO{"SHOW_USER_INFO"};
// The type does not say what the number means, so the sender and the listener must agree on it
// themselves.
inline constexpr Event<int> SHOW_INVITE_CARD_INFO_PAGE{"SHOW_INVITE_CARD_INFO_PAGE"};
inline constexpr Event<> SHOW_MATCH_COUNTS_DIALOG{"SHOW_MATCH_COUNTS_DIALOG"};
// Neither this nor REMOVE_TOP_POPUP carries data, so a sender cannot use them to pick out one
// particular pop-up.
inline constexpr Event<> REMOVE_ALL_POPUP{"REMOVE_ALL_POPUP"};
inline constexpr Event<> REMOVE_TOP_POPUP{"REMOVE_TOP_POPUP"};
inline constexpr Event<NewerTipId> SHOW_NEWER_TIP{"SHOW_NEWER_TIP"};
// Takes the same type as SHOW_NEWER_TIP, so the removal can name the tip that was shown.
inline constexpr Event<NewerTipId> REMOVE_NEWER_TIP{"REMOVE_NEWER_TIP"};
inline constexpr Event<> SHOW_LABEL_LOADING{"SHOW_LABEL_LOADING"};
// No id goes with this pair, unlike the newer tips, so a removal cannot say which showing it
// answers.
inline constexpr Event<> REMOVE_LABEL_LOADING{"REMOVE_LABEL_LOADING"};

// Login
inline constexpr Event<> DISPLAY_LOGIN_LOADING{"DISPLAY_LOGIN_LOADING"};
inline constexpr Event<> REMOVE_LOGIN_LOADING{"REMOVE_LOGIN_LOADING"};
inline constexpr Event<> HIDE_GUEST_LOGIN_BUTTON{"HIDE_GUEST_LOGIN_BUTTON"};
inline constexpr Event<> FB_LOGIN_OPEN_PASSWORD_PAGE{"FB_LOGIN_OPEN_PASSWORD_PAGE"};
inline constexpr Event<> FB_LOGIN_OPEN_FIND_PASSWORD_PAGE{"FB_LOGIN_OPEN_FIND_PASSWORD_PAGE"};
// Of the FB_LOGIN page events this one alone hands over a text; the others open their page without
// data.
inline constexpr Event<QString> FB_LOGIN_OPEN_RESET_PASSWORD_PAGE{"FB_LOGIN_OPEN_RESET_PASSWORD_PAGE"};
inline constexpr Event<> FB_LOGIN_OPEN_FEEDBACK_PAGE{"FB_LOGIN_OPEN_FEEDBACK_PAGE"};

// Main page and cash-game hall
inline constexpr Event<> ENTER_MAIN_PAGE{"ENTER_MAIN_PAGE"};
/// Asks to log out, from any screen.
inline constexpr Event<LogoutSource> REQUEST_LOGOUT{"EVENT_REQUEST_LOGOUT"};
inline constexpr Event<> HIDE_HOME_ACCOUNT_BUTTON{"HIDE_HOME_ACCOUNT_BUTTON"};
// An empty payload is a valid request that names no room, so a listener has to test it before it
// reads the RoomInfo.
inline constexpr Event<std::optional<RoomInfo>> QUICK_ENTER_ROOM{"QUICK_ENTER_ROOM"};
// This event and the two after it all carry an int, so the compiler does not notice when one is
// used in place of another.
inline constexpr Event<int> NEW_HALL_FILTER_TABLE_INFO{"NEW_HALL_FILTER_TABLE_INFO"};
inline constexpr Event<int> NEW_HALL_FILTER_PlAYER_INFO{"NEW_HALL_FILTER_PlAYER_INFO"};
inline constexpr Event<int> NEW_HALL_NO_TABLES{"NEW_HALL_NO_TABLES"};

// The room link
inline constexpr Event<> ROOM_SOCKET_CONNECTED{"ROOM_SOCKET_CONNECTED"};
// No reason goes along. A server switch and a server stop have events of their own below, so a
// listener that treats them differently subscribes to each.
inline constexpr Event<> ROOM_SOCKET_CLOSE{"ROOM_SOCKET_CLOSE"};
inline constexpr Event<> ROOM_SERVER_SWITCH{"ROOM_SERVER_SWITCH"};
inline constexpr Event<> ROOM_SERVER_STOP{"ROOM_SERVER_STOP"};
/// The milliseconds that the last heartbeat has taken.
inline constexpr Event<int> ROOM_NETWORK_SIGNAL{"ROOM_NETWORK_SIGNAL"};
/// True while the table is entered anew and its screen stays; false when the player is put out.
inline constexpr Event<bool> ROOM_PASSIVE_LEAVE_ROOM{"ROOM_PASSIVE_LEAVE_ROOM"};

// The table
inline constexpr Event<std::optional<RoomMove>> USER_STAND_UP_AND_LEAVE_ROOM{"USER_STAND_UP_AND_LEAVE_ROOM"};
// Has no room for a RoomMove, which USER_STAND_UP_AND_LEAVE_ROOM may carry; a departure that must
// pass one on needs that event instead.
inline constexpr Event<> USER_DIRECT_LEAVE_ROOM{"USER_DIRECT_LEAVE_ROOM"};
// LEAEVE is spelled alike in the identifier and in the text, so a search for LEAVE passes over
// both.
inline constexpr Event<Ref<RequestLoginData>> LEAEVE_ROOM_SHOW_BACK_TO_LAST_ROOM{
    "LEAEVE_ROOM_SHOW_BACK_TO_LAST_ROOM"};
inline constexpr Event<> ROOM_CLEAR_CALCULATOR{"ROOM_CLEAR_CALCULATOR"};
inline constexpr Event<> REMOVE_CHAT_POPUP{"REMOVE_CHAT_POPUP"};
inline constexpr Event<int> CONFIRM_DEALER_INFO{"CONFIRM_DEALER_INFO"};
inline constexpr Event<DealerAction> SHOW_DEALER_ACTION{"SHOW_DEALER_ACTION"};
inline constexpr Event<> SHOW_INVITE_FRIENDS_DIALOG{"SHOW_INVITE_FRIENDS_DIALOG"};
// Unlike the dialog event above, this one needs a filled FriendInvitation from its sender.
inline constexpr Event<FriendInvitation> SHOW_FRIENDS_INVITE{"SHOW_FRIENDS_INVITE"};
inline constexpr Event<> TUTORIA_PAGE_RETURN_BTN_CLICK{"TUTORIA_PAGE_RETURN_BTN_CLICK"};

// Side games at the table
inline constexpr Event<> SHOW_SUPER_LOTTO_POPUP{"SHOW_SUPER_LOTTO_POPUP"};
inline constexpr Event<Ref<SuperLottoVO>> SHOW_SUPER_LOTTO_REWARD{"SHOW_SUPER_LOTTO_REWARD"};
inline constexpr Event<> ROOM_ACTIVITY_PAGE_OPEN{"ROOM_ACTIVITY_PAGE_OPEN"};
inline constexpr Event<> ROOM_ACTIVITY_PAGE_HIDE{"ROOM_ACTIVITY_PAGE_HIDE"};
inline constexpr Event<> ROOM_ACTIVITY_USER_RECEIVED_REWARD{"ROOM_ACTIVITY_USER_RECEIVED_REWARD"};
inline constexpr Event<> ROOM_ACTIVITY_TREASURE_BOX_FINISHED{"ROOM_ACTIVITY_TREASURE_BOX_FINISHED"};
inline constexpr Event<> ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD{
    "ROOM_ACTIVITY_TREASURE_BOX_RECEIVE_REWARD"};
// The int does not show its unit, so a listener has to take the unit from the code that sends it.
inline constexpr Event<int> ROOM_ACTIVITY_TREASURE_BOX_TIME_CHANGE{"ROOM_ACTIVITY_TREASURE_BOX_TIME_CHANGE"};
inline constexpr Event<> ROOM_ACTIVITY_TREASURE_BOX_dATA_INVALIDE{"ROOM_ACTIVITY_TREASURE_BOX_dATA_INVALIDE"};

// Tournaments
inline constexpr Event<int> SHOW_TOURNAMENT_DETAIL{"SHOW_TOURNAMENT_DETAIL"};
// The sender must already hold the tournament's record, whereas SHOW_TOURNAMENT_DETAIL asks for no
// more than a number.
inline constexpr Event<Ref<TournamentVO>> SHOW_TOURNAMENT_APPLY{"SHOW_TOURNAMENT_APPLY"};
inline constexpr Event<> TOURNAMENT_SEND_EMAIL_SUCC{"TOURNAMENT_SEND_EMAIL_SUCC"};
inline constexpr Event<> CLOSE_MATCH_RESULT_POP_UP{"CLOSE_MATCH_RESULT_POP_UP"};

// Bank
inline constexpr Event<> SHOW_BANK_POPUP{"SHOW_BANK_POPUP"};
inline constexpr Event<> SHOW_BANK_PASSWORD{"SHOW_BANK_PASSWORD"};
inline constexpr Event<> SHOW_BANK_VIP_POPUP{"SHOW_BANK_VIP_POPUP"};
inline constexpr Event<> PRIVATE_BANK_SETTING_PASSWORD{"PRIVATE_BANK_SETTING_PASSWORD"};
inline constexpr Event<> PRIVATE_BANK_MODIFY_PASSWORD{"PRIVATE_BANK_MODIFY_PASSWORD"};
// Separate from PRIVATE_BANK_MODIFY_PASSWORD, with a text of its own: a listener for one does not
// hear the other.
inline constexpr Event<> PRIVATE_BANK_MODIFY_PASSWORD_POPUP{"PRIVATE_BANK_MODIFY_PASSWORD_POPUP"};
inline constexpr Event<> PRIVATE_BANK_UPDATE_SET_PASSWORD_ICON{"PRIVATE_BANK_UPDATE_SET_PASSWORD_ICON"};

// Activity centre, tasks and rewards
inline constexpr Event<std::optional<int>> SHOW_ACT_NEWEST{"SHOW_ACT_NEWEST"};
// Takes no number, although SHOW_ACT_NEWEST may carry one, so the hiding cannot be aimed at a
// particular activity.
inline constexpr Event<> HIDE_ACT_NEWEST{"HIDE_ACT_NEWEST"};
inline constexpr Event<QString> SHOW_ACT_Centre{"SHOW_ACT_Centre"};
inline constexpr Event<> CHECK_AUTO_HTML_PAGE{"CHECK_AUTO_HTML_PAGE"};
inline constexpr Event<> SHOW_ACT_TASK{"SHOW_ACT_TASK"};
inline constexpr Event<> SHOW_ROOM_TASK{"SHOW_ROOM_TASK"};
// Carries text where SYSTEM_NOTICE_TASK_FINISHED carries an int, so a value heard from one must be
// converted before it goes into the other.
inline constexpr Event<QString> GET_TASK_REWARD{"GET_TASK_REWARD"};
inline constexpr Event<int> SYSTEM_NOTICE_TASK_FINISHED{"SYSTEM_NOTICE_TASK_FINISHED"};
inline constexpr Event<> LOGIN_REWARD_REMOVED{"LOGIN_REWARD_REMOVED"};
inline constexpr Event<> REGISTER_REWARD_REMOVED{"REGISTER_REWARD_REMOVED"};
inline constexpr Event<> SHOW_REWARD_CODE{"SHOW_REWARD_CODE"};
inline constexpr Event<> OPEN_SERIAL_NUM_EXCHANGE_POP_UP{"OPEN_SERIAL_NUM_EXCHANGE_POP_UP"};

// Activity games, rankings and collections
inline constexpr Event<> SHOW_ACT_WHEEL{"SHOW_ACT_WHEEL"};
inline constexpr Event<> ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP{"ACTIVITY_OPEN_NEW_YEAR_WHEEL_POP_UP"};
inline constexpr Event<int> WHEEL_REWARD_MESSAGE_INPUT_POPUP{"WHEEL_REWARD_MESSAGE_INPUT_POPUP"};
// The payload holds the winner's contact details together with the prize's id, while the input
// pop-up's event above has just an int.
inline constexpr Event<WheelPrizeContact> WHEEL_REWARD_MESSAGE_CONFIRM_POPUP{
    "WHEEL_REWARD_MESSAGE_CONFIRM_POPUP"};
inline constexpr Event<> SHOW_ACT_LOTTERY{"SHOW_ACT_LOTTERY"};
inline constexpr Event<> SHOW_PENALTY_KICK_POPUP{"SHOW_PENALTY_KICK_POPUP"};
inline constexpr Event<int> DIDMOND_WINNER_LOGIN_REWARD_POPUP{"DIDMOND_WINNER_LOGIN_REWARD_POPUP"};
inline constexpr Event<> DIDMOND_WINNER_REWARD_POPUP{"DIDMOND_WINNER_REWARD_POPUP"};
inline constexpr Event<> DIDMOND_WINNER_REWARD_RANK_POPUP{"DIDMOND_WINNER_REWARD_RANK_POPUP"};
inline constexpr Event<> GOLDEN_KEY_WINNER_REWARD_POPUP{"GOLDEN_KEY_WINNER_REWARD_POPUP"};
inline constexpr Event<> DOLL_COLLECT_POPUP{"DOLL_COLLECT_POPUP"};
inline constexpr Event<DollChoice> DOLL_COLLECT_BLAG_POPUP{"DOLL_COLLECT_BLAG_POPUP"};
// Asking for a doll and giving one both take a DollChoice, so the data cannot tell them apart; the
// event chosen decides which pop-up is meant.
inline constexpr Event<DollChoice> DOLL_COLLECT_PRESENT_POPUP{"DOLL_COLLECT_PRESENT_POPUP"};

// Raised on a display object instead of the global context
inline constexpr Event<RoomInfo> ACCEPT_FRIENDS_INVITE{"ACCEPT_FRIENDS_INVITE"};
// A listener on the global context does not hear this group; it has to be set on the display
// object concerned.
inline constexpr Event<BringGroup> BRING_GROUP_ENTER_ROOM{"BRING_GROUP_ENTER_ROOM"};
inline constexpr Event<bool> NEW_HALL_TOUCH_GOTO_TABLE_ENABLE{"NEW_HALL_TOUCH_GOTO_TABLE_ENABLE"};

// Reserved: nothing sends or hears these
inline constexpr Event<> ENTER_SUB_PAGE{"ENTER_SUB_PAGE"};
inline constexpr Event<> OPEN_CREATE_ROOM_POPUP{"OPEN_CREATE_ROOM_POPUP"};
inline constexpr Event<> START_ENTER_ROOM{"START_ENTER_ROOM"};
inline constexpr Event<> SHOW_TICKLING_POPUP{"SHOW_TICKLING_POPUP"};
inline constexpr Event<> REFRESH_ROOM_LIST{"REFRESH_ROOM_LIST"};
inline constexpr Event<> CREATE_PRIVATE_ROOM_POPUP{"CREATE_PRIVATE_ROOM_POPUP"};
inline constexpr Event<> PRIVATE_ROOM_VIP_POPUP{"PRIVATE_ROOM_VIP_POPUP"};
inline constexpr Event<> ENTER_PRIVATE_ROOM_POPUP{"ENTER_PRIVATE_ROOM_POPUP"};
inline constexpr Event<> INVITE_FRIENDS_POPUP{"INVITE_FRIENDS_POPUP"};
inline constexpr Event<> CREATE_PRIVATE_ROOM_MIN_BUYIN_POPUP{"CREATE_PRIVATE_ROOM_MIN_BUYIN_POPUP"};
inline constexpr Event<> ROOM_KNOCKOUT_CLOSE{"ROOM_KNOCKOUT_CLOSE"};
// Easily taken for SHOW_SUPER_LOTTO_POPUP. Both carry nothing, so the wrong one compiles, but no
// listener answers this one.
inline constexpr Event<> SHOW_SUPER_LOTTO{"SHOW_SUPER_LOTTO"};
inline constexpr Event<> SHOW_TRACE_FRIENDS_PANEL{"SHOW_TRACE_FRIENDS_PANEL"};
inline constexpr Event<> SHOW_MTT_LIST{"SHOW_MTT_LIST"};
inline constexpr Event<> EFFECT_LOADED{"EFFECT_LOADED"};

} // namespace UIEventNames

} // namespace cardora
