/*
 * Supplies the key texts of the persistent store as compile-time constants, and a function that
 * turns a key into one user's own entry. The keys under the "For each user" headings are meant to
 * pass through forUser, which appends the uid, so that accounts on one device keep separate
 * values. Both kinds are plain char arrays, so the compiler accepts a per-user key without its
 * uid, and the call then quietly names a different entry.
 */
#pragma once

#include <QString>

namespace cardora {

/// The entries of the persistent store. Installed versions have written these texts, so they never change.
namespace CookieKeys {

// Login and device
inline constexpr char LOGIN_TYPE[] = "LOGIN.TYPE";
// The text has a prefix that the constant's name lacks. Renaming a constant leaves saved data
// alone; changing its text makes an installed copy miss what it has saved.
inline constexpr char OPEN_UDID[] = "LOGIN.OPEN_UDID";
inline constexpr char ANDROID_MAC[] = "LOGIN.ANDROID_MAC";
inline constexpr char INSTALLED_VERSION[] = "INSTALLED_VERSION";
inline constexpr char USER_NICK[] = "USER_NICK";
inline constexpr char LOGINED_UID_LIST[] = "LOGINED_UID_LIST";
// The spelling is part of the stored text, so it has to stay as it is.
inline constexpr char FACKBOOK_ACCOUNT_BINDING[] = "FACKBOOK_ACCOUNT_BINDING";
inline constexpr char LOGIN_OAUTH_DATA_QQ[] = "LOGIN.OAUTH_DATA.QQ";
inline constexpr char LOGIN_OAUTH_DATA_RENREN[] = "LOGIN.OAUTH_DATA.RENREN";
inline constexpr char LOGIN_OAUTH_DATA_SINA_WEIBO[] = "LOGIN.OAUTH_DATA.SINA_WEIBO";

// Accounts
inline constexpr char LOGIN_VX_EMAIL[] = "LOGIN_VX_EMAIL";
inline constexpr char LOGIN_VX_PASSWORD[] = "LOGIN_VX_PASSWORD";
inline constexpr char DEFAULT_VX_EMAIL[] = "DEFAULT_VX_EMAIL";
/// No longer written: earlier versions kept the default account's password here, and the login removes it.
inline constexpr char DEFAULT_VX_PASSWORD[] = "DEFAULT_VX_PASSWORD";
inline constexpr char OPEN_ACCOUNT_TIP_TIME[] = "OPEN_ACCOUNT_TIP_TIME";
inline constexpr char OPEN_ACCOUNT_TIP_SWITCH[] = "OPEN_ACCOUNT_TIP_SWITCH";

// Settings
inline constexpr char VOLUMN[] = "SYSTEM.VOLUMN";
inline constexpr char VOICE_SWITCH[] = "VOICE_SWITCH";
inline constexpr char SHOCK_SWITCH[] = "SYSTEM.SHOCK_SWITCH";
// Name and text differ at both ends: the text adds FUNCTION. in front and _SWITCH behind.
inline constexpr char AUTO_SIT_DOWN[] = "FUNCTION.AUTO_SIT_DOWN_SWITCH";
inline constexpr char AUTO_BUY_IN[] = "ROOM.AUTO_BUY_IN";
inline constexpr char TABLE_SHARING_SWITCH[] = "TABLE_SHARING_SWITCH";
inline constexpr char ROOM_SLOT_NEED_TIPS[] = "ROOM_SLOT_NEED_TIPS";

// Hints and prompts
inline constexpr char NEWER_TIP_FINISHED_IDS[] = "NEWER_TIP_FINISHED_IDS";
inline constexpr char TO_HIGH_LEVEL_TABLE[] = "TO_HIGH_LEVEL_TABLE";

// Whose daily tallies are kept, and of which day
inline constexpr char REPORTER_USED_UIDS[] = "REPORTER_USED_UIDS";
// One date serves all the users listed above, so a change of day concerns the tallies of every
// listed uid together.
inline constexpr char REPORTER_RECORD_DATE[] = "REPORTER_RECORD_DATE";

// For each user: prompts and mail
inline constexpr char FIRST_ENTER_GAME_RECORD[] = "FIRST_ENTER_GAME_RECORD";
inline constexpr char GAIN_FIRST_LOGIN_TIME_POPUP[] = "GAIN_FIRST_LOGIN_TIME_POPUP";
inline constexpr char GO_GRADE_STATUS_FLAG[] = "GO_GRADE_STATUS_FLAG";
inline constexpr char RECORD_NEXT_POPUP_UPSPRING_NUMBER[] = "RECORD_NEXT_POPUP_UPSPRING_NUMBER";
// A second name for the entry above: both constants hold the same text, so for one uid a write
// through either is seen through the other. RECORD_POPUP_UPSPRING_NUMBER, without NEXT, is a
// different entry.
inline constexpr char RECORD[] = "RECORD_NEXT_POPUP_UPSPRING_NUMBER";
inline constexpr char MATCK_COUNT_DIALOG_ON_OFF[] = "MATCK_COUNT_DIALOG_ON_OFF";
inline constexpr char RECORD_MESSAGE_READ_STATUS[] = "RECORD_MESSAGE_READ_STATUS";
inline constexpr char RECORD_CURRENT_MESSAGE_DATE[] = "RECORD_CURRENT_MESSAGE_DATE";

// For each user: tallies that start again every day
inline constexpr char REPORTER_CURRENT_PAY_COUNT[] = "REPORTER_CURRENT_PAY_COUNT";
// DOLL_COLLECT_REPORTER_CURRENT_POKER_COUNT ends in this same text but is a separate entry, so
// keys have to be compared whole.
inline constexpr char REPORTER_CURRENT_POKER_COUNT[] = "REPORTER_CURRENT_POKER_COUNT";
inline constexpr char REPORTER_CURRENT_WIN_COUNT[] = "REPORTER_CURRENT_WIN_COUNT";
inline constexpr char REPORTER_TWO_WINNING_STREAK[] = "REPORTER_TWO_WINNING_STREAK";
inline constexpr char REPORTER_THREE_WINNING_STREAK[] = "REPORTER_THREE_WINNING_STREAK";
inline constexpr char REPORTER_MIDDLE_WIN_COUNT[] = "REPORTER_MIDDLE_WIN_COUNT";
inline constexpr char REPORTER_SENIOR_WIN_COUNT[] = "REPORTER_SENIOR_WIN_COUNT";
inline constexpr char REPORTER_ROUND_WIN_CHIPS[] = "REPORTER_ROUND_WIN_CHIPS";
inline constexpr char REPORTER_USE_PROP_COUNT[] = "REPORTER_USE_PROP_COUNT";
inline constexpr char REPORTER_SEND_TABLE_GIFTS[] = "REPORTER_SEND_TABLE_GIFTS";
inline constexpr char REPORTER_ENTER_INTO_KNOCKOUT[] = "REPORTER_ENTER_INTO_KNOCKOUT";
inline constexpr char REPORTER_WIN_KNOCKOUT[] = "REPORTER_WIN_KNOCKOUT";
inline constexpr char REPORTER_ENTER_INTO_TOURNAMENT[] = "REPORTER_ENTER_INTO_TOURNAMENT";
inline constexpr char REPORTER_OPEN_BOX[] = "REPORTER_OPEN_BOX";
inline constexpr char REPORTER_SMALL_LABA[] = "REPORTER_SMALL_LABA";
inline constexpr char REPORTER_SUPER_LOTTO[] = "REPORTER_SUPER_LOTTO";
inline constexpr char REPORTER_INVITE_FRIEND[] = "REPORTER_INVITE_FRIEND";
inline constexpr char REPORTER_SHARES_COUNT[] = "REPORTER_SHARES_COUNT";
inline constexpr char REPORTER_LEVEL_COUNT[] = "REPORTER_LEVEL_COUNT";
inline constexpr char SENDED_MASTER_OG[] = "SENDED_MASTER_OG";
inline constexpr char SENDED_TOURNAMENT_OG[] = "SENDED_TOURNAMENT_OG";
inline constexpr char SENDED_SLOT_OG[] = "SENDED_SLOT_OG";

// For each user: tallies of the activities
inline constexpr char DOLL_COLLECT_REPORTER_CURRENT_POKER_COUNT[] =
    "DOLL_COLLECT_REPORTER_CURRENT_POKER_COUNT";
inline constexpr char ACTDIAMOND_NUMBER_RECORD_DATE[] = "ACTDIAMOND_NUMBER_RECORD_DATE";
inline constexpr char NEW_YEAR_PRIMARY_ROOM_COUNTS[] = "NEW_YEAR_PRIMARY_ROOM_COUNTS";
inline constexpr char NEW_YEAR_INTERMEDIATE_ROOM_COUNTS[] = "NEW_YEAR_INTERMEDIATE_ROOM_COUNTS";
inline constexpr char NEW_YEAR_SENIOR_ROOM_COUNTS[] = "NEW_YEAR_SENIOR_ROOM_COUNTS";

// Reserved: nothing reads or writes these
inline constexpr char ROOM_LIST_MODE[] = "HALL.ROOM_LIST_MODE";
inline constexpr char LOGIN_OAUTH_DATA_TOPEN[] = "LOGIN.OAUTH_DATA.TOPEN";
inline constexpr char PUSH_NOTIFICATION_TOKEN[] = "PUSH_NOTIFICATION_TOKEN";
inline constexpr char PUSH_NOTIFICATION_TOKEN_VERSION[] = "PUSH_NOTIFICATION_TOKEN_VERSION";
inline constexpr char PURCHASED_RECEIPT[] = "PURCHASED_RECEIPT";
inline constexpr char PURCHASING_PRODUCT[] = "PURCHASING_PRODUCT";
inline constexpr char NEWER_TIP_IS_FINISHED[] = "NEWER_TIP_IS_FINISHED";
inline constexpr char RECORD_POPUP_UPSPRING_NUMBER[] = "RECORD_POPUP_UPSPRING_NUMBER";
inline constexpr char RECORD_KICK_TIME_LIMIT[] = "RECORD_KICK_TIME_LIMIT";
inline constexpr char ACTDIAMOND_NUMBER_RECORD_TIMES[] = "ACTDIAMOND_NUMBER_RECORD_TIMES";
inline constexpr char PREVENT_CHEAT_RECORD_USER_FINISH[] = "PREVENT_CHEAT_RECORD_USER_FINISH";
inline constexpr char PREVENT_CHEAT_RECORD_NEXT_POPUP_UPSPRING_NUMBER[] =
    "PREVENT_CHEAT_RECORD_NEXT_POPUP_UPSPRING_NUMBER";

/// One user's own entry under a key.
[[nodiscard]] inline QString forUser(const char* key, int uid) {
    // Joined without a separator: GO_GRADE_STATUS_FLAG for uid 1024 gives
    // GO_GRADE_STATUS_FLAG1024. This stays unambiguous because no key ends in a digit; with keys X
    // and X1, uid 12 of the first and uid 2 of the second would both give X12. QString::number
    // writes plain decimal digits whatever the locale, so an entry is found again after a change
    // of language. The conversion also makes + join texts; key + uid would move the pointer
    // instead. The uid is not checked, so 0 names an entry like any other number.
    return key + QString::number(uid);
}

} // namespace CookieKeys

} // namespace cardora
