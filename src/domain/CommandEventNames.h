#pragma once

#include "domain/Card.h"
#include "platform/core/Callback.h"
#include "platform/core/Event.h"

#include <QString>

#include <optional>
#include <vector>

namespace cardora {

struct AccountCredentials;
struct ActivityNewestVO;
struct AddFriendData;
struct BestHand;
struct BringGroupEntry;
struct ChipsChange;
struct EnterRoomData;
struct FriendVO;
struct GiftPopUpRequest;
struct GiftPurchase;
struct GiftSale;
struct GiftUse;
struct LocalPayChoice;
struct LocalPayQuery;
struct LoginRewardEntry;
struct LottoPurchase;
struct MailRow;
struct MatchUserOutData;
struct MessageVO;
struct NewAccount;
struct NewPassword;
struct NoticeCard;
struct OfflineInvitation;
struct OpenGraphPost;
struct OpenGraphStory;
struct OperationRequestData;
struct OperationResultData;
struct ProductVO;
struct PropThrow;
struct RankingTabs;
struct RequestBuyInData;
struct RoomInfo;
struct SendChipsData;
struct ShareCard;
struct ShareFeed;
struct SlotSuccData;
struct SuperLottoVO;
struct SocialInvite;
struct StoreRequest;
struct TableGift;
struct TournamentApplication;
struct TournamentContact;
struct TournamentRun;
struct TraceFriendsQuery;
struct UserCardRequest;
struct UserFeedback;
struct UserInfoEdit;

/// Events on the global context that ask a module to act, or tell the others what it has done.
namespace CommandEventNames {

// Login. The texts are a login type and a result's name.
inline constexpr Event<QString> DO_LOGIN{"DO_LOGIN"};
inline constexpr Event<QString> LOGIN_RESULT{"LOGIN_RESULT"};
inline constexpr Event<> USER_LOGIN_RETRY{"USER_LOGIN_RETRY"};
inline constexpr Event<> USER_LOGGED_IN{"USER_LOGGED_IN"};
inline constexpr Event<> LOGOUT{"LOGOUT"};
inline constexpr Event<> USER_LOGGED_OUT{"USER_LOGGED_OUT"};
inline constexpr Event<> ROOM_DOUBLE_LOGIN_ERROR{"ROOM_DOUBLE_LOGIN_ERROR"};

// Accounts
inline constexpr Event<> OPEN_CREATE_VX_ACCOUNT{"OPEN_CREATE_VX_ACCOUNT"};
inline constexpr Event<> OPEN_CREATE_ACCOUNT_TIP{"OPEN_CREATE_ACCOUNT_TIP"};
inline constexpr Event<NewAccount> CREATE_VX_ACCOUNT{"CREATE_VX_ACCOUNT"};
inline constexpr Event<> OPEN_MODIFY_PASSWORD{"OPEN_MODIFY_PASSWORD"};
inline constexpr Event<NewPassword> MODIFY_ACCOUNT_PASSWORD{"MODIFY_ACCOUNT_PASSWORD"};
inline constexpr Event<> OPEN_SET_DEFAULT_ACCOUNT{"OPEN_SET_DEFAULT_ACCOUNT"};
inline constexpr Event<AccountCredentials> SET_DEFAULT_ACCOUNT{"SET_DEFAULT_ACCOUNT"};
inline constexpr Event<> OPEN_ACCOUNT_BIND_POP_UP{"OPEN_ACCOUNT_BIND_POP_UP"};
inline constexpr Event<> FACEBOOK_ACCOUNT_BINDING{"FACEBOOK_ACCOUNT_BINDING"};
inline constexpr Event<> FACEBOOK_ACCOUNT_BINDING_POP_UP_HIDE{"FACEBOOK_ACCOUNT_BINDING_POP_UP_HIDE"};

// Sharing
inline constexpr Event<ShareCard> ROOM_FACEBOOK_SHARE{"ROOM_FACEBOOK_SHARE"};
inline constexpr Event<NoticeCard> ROOM_LEFT_BOTTOM_MESSAGE_NOTICE{"ROOM_LEFT_BOTTOM_MESSAGE_NOTICE"};
inline constexpr Event<ShareFeed> SOCIAL_SHARE{"SOCIAL_SHARE"};
inline constexpr Event<ShareFeed> FACEBOOK_FEED{"FACEBOOK_FEED"};
inline constexpr Event<OpenGraphStory> SOCIAL_OG{"SOCIAL_OG"};
inline constexpr Event<OpenGraphPost> FACEBOOK_OPEN_GRAPH{"FACEBOOK_OPEN_GRAPH"};
inline constexpr Event<SocialInvite> FACEBOOK_INVITE{"FACEBOOK_INVITE"};
inline constexpr Event<SocialInvite> FACEBOOK_INVITE_CODE{"FACEBOOK_INVITE_CODE"};

// Main page and cash-game hall
inline constexpr Event<ChipsChange> USER_CHIPS_CHANGE{"USER_CHIPS_CHANGE"};
inline constexpr Event<int> PREPARE_SET_NORMAL_HALL_TAB_INDEX{"PREPARE_SET_NORMAL_HALL_TAB_INDEX"};
inline constexpr Event<int> REQUEST_BRING_GROUPS_INFO{"REQUEST_BRING_GROUPS_INFO"};
inline constexpr Event<TraceFriendsQuery> REQUEST_TRACE_FRIENDS_DATA{"REUEST_TRACE_FRIENDS_DATA"};

// Entering and leaving a table
inline constexpr Event<EnterRoomData> PREPARE_LOGIN_ROOM{"PREPARE_LOGIN_ROOM"};
inline constexpr Event<BringGroupEntry> REQUEST_BRING_GROUPS_ENTER_ROOM{"REQUEST_BRING_GROUPS_ENTER_ROOM"};
inline constexpr Event<> LEAVE_GAME_ROOM{"LEAVE_GAME_ROOM"};
inline constexpr Event<> CLOSE_ROOM_SOCKET{"CLOSE_ROOM_SOCKET"};
inline constexpr Event<> ROOM_SOCKET_ERROR{"ROOM_SOCKET_ERROR"};
inline constexpr Event<> ROOM_DETERMINE_ROOM_SOCKET{"ROOM_DETERMINE_ROOM_SOCKET"};
inline constexpr Event<> ROOM_SOCKET_CONNECTED_DETERMINED{"ROOM_SOCKET_CONNECTED_DETERMINED"};

// Playing
inline constexpr Event<RequestBuyInData> USER_BUY_IN{"USER_BUY_IN"};
inline constexpr Event<OperationRequestData> PLAY_CARD_OPERATION{"PLAY_CARD_OPERATION"};
inline constexpr Event<> ROOM_SHOW_HAND_CARD{"ROOM_SHOW_HAND_CARD"};
inline constexpr Event<> USER_STAND_UP{"USER_STAND_UP"};
inline constexpr Event<> REQUEST_NEXT_STAND_UP{"REQUEST_NEXT_STAND_UP"};
inline constexpr Event<> ROOM_REQUEST_BACK_SEAT{"ROOM_REQUEST_BACK_SEAT"};
/// The hole cards, followed by the board so far.
inline constexpr Event<std::vector<Card>> USER_CALCULATE_POKER{"USER_CALCULATE_POKER"};
inline constexpr Event<BestHand> ROOM_SET_BEST_POKER{"ROOM_SET_BEST_POKER"};
inline constexpr Event<qint64> ROOM_SET_MAX_AWARD{"ROOM_SET_MAX_AWARD"};
inline constexpr Event<> OPEN_GAME_REVIEW_POP_UP{"OPEN_GAME_REVIEW_POP_UP"};
inline constexpr Event<> GAME_USER_CRASH_FLAGE{"GAME_USER_CRASH_FLAGE"};
inline constexpr Event<> SINGLE_GAME_CAN_START_NEXT{"SINGLE_GAME_CAN_START_NEXT"};
inline constexpr Event<> SINGLE_GAME_LEAVE_ROOM{"SINGLE_GAME_LEAVE_ROOM"};

// The dealer
inline constexpr Event<int> ROOM_DEALER_CHANGE_CONFIRM{"ROOM_DEALER_CHANGE_CONFIRM"};
inline constexpr Event<> ROOM_BROADCAST_SEND_DEALER_CHIP{"ROOM_BROADCAST_SEND_DEALER_CHIP"};
inline constexpr Event<> SEND_DEALER_CHIP_FAIL{"SEND_DEALER_CHIP_FAIL"};

// Chat
inline constexpr Event<QString> ROOM_CHAT_SEND_MESSAGE{"ROOM_CHAT_SEND_MESSAGE"};
inline constexpr Event<QString> ROOM_CHAT_SMALL_LABA{"ROOM_CHAT_SMALL_LABA"};
inline constexpr Event<QString> ROOM_CHAT_BIG_LABA{"ROOM_CHAT_BIG_LABA"};
inline constexpr Event<int> ROOM_CHAT_SEND_EXPRESSION{"ROOM_CHAT_SEND_EXPRESSION"};
inline constexpr Event<> ROOM_QUICK_CHAT{"ROOM_CHAT_QUICK_CHAT"};
inline constexpr Event<> ROOM_QUICK_EXPRESSION{"ROOM_QUICK_EXPRESSION"};

// Other players. A bare number is a user id.
inline constexpr Event<UserCardRequest> OPEN_USER_INFO_POP_UP{"OPEN_USER_INFO_POP_UP"};
inline constexpr Event<int> ROOM_GET_USER_RANKING{"ROOM_GET_USER_RANKING"};
inline constexpr Event<int> ROOM_REQUEST_ADD_FRIEND{"ROOM_REQUEST_ADD_FRIEND"};
inline constexpr Event<AddFriendData> ROOM_BROADCAST_ADD_FRIEND{"ROOM_BROADCAST_ADD_FRIEND"};
inline constexpr Event<SendChipsData> ROOM_BROADCAST_SEND_CHIP{"ROOM_BROADCAST_SEND_CHIP"};
inline constexpr Event<int> SEND_INVITE_FRIENDS_MESSAGE{"SEND_INVITE_FRIENDS_MESSAGE"};
inline constexpr Event<OfflineInvitation> SEND_INVITE_OFFLINE_FRIENDS_MESSAGE{
    "SEND_INVITE_OFFLINE_FRIENDS_MESSAGE"};
inline constexpr Event<int> UPDATA_FRIENDS_OPERATE_LIST{"UPDATA_FRIENDS_OPERATE_LIST"};

// Props. A bare number is a prop id.
inline constexpr Event<> GET_USER_HDDJ_NUMBER{"GET_USER_HDDJ_NUMBER"};
inline constexpr Event<PropThrow> ROOM_BROADCAST_SEND_HDDJ{"ROOM_BROADCAST_SEND_HDDJ"};
inline constexpr Event<> ROOM_GET_USER_PROPS{"ROOM_GET_USER_PROPS"};
inline constexpr Event<int> ROOM_USE_EXP_CARD{"ROOM_USE_EXP_CARD"};
inline constexpr Event<int> USE_PROPS{"USE_PROPS"};

// Side games at the table
inline constexpr Event<qint64> USER_PLAY_SLOT{"USER_PLAY_SLOT"};
inline constexpr Event<> SUPER_LOTTO_BUY_NEXT{"SUPER_LOTTO_BUY_NEXT"};
inline constexpr Event<> SUPER_LOTTO_AUTO_BUY{"SUPER_LOTTO_AUTO_BUY"};
inline constexpr Event<> SUPER_LOTTO_DELAY_AUTO_BUY{"SUPER_LOTTO_DELAY_AUTO_BUY"};
inline constexpr Event<> SUPER_LOTTO_CANCEL_AUTO_BUY{"SUPER_LOTTO_CANCEL_AUTO_BUY"};

// Tournaments
inline constexpr Event<int> PREPARE_SET_MATCH_HALL_TAB_INDEX{"PREPARE_SET_MATCH_HALL_TAB_INDEX"};
inline constexpr Event<int> GET_SNG_MTT_REFRESH{"SNG_MTT_REFRESH"};
inline constexpr Event<> NEWKNOCKOUT_REFRESH{"NEWKNOCKOUT_REFRESH"};
inline constexpr Event<RoomInfo> SNG_HALL_ENTER_ROOM{"SNG_HALL_ENTER_ROOM"};
inline constexpr Event<int> MTTHALL_GET_MTTLIST{"MTTHALL_GET_MTTLIST"};
inline constexpr Event<> MTTHALL_REFRESH_LIST{"MTTHALL_REFRESH_LIST"};
inline constexpr Event<> MTTHALL_CLEAR_DATA{"MTTHALL_CLEAR_DATA"};
inline constexpr Event<TournamentApplication> MATCH_HALL_APPLY_TOURNAMENT{"MATCH_HALL_APPLY_TOURNAMENT"};
inline constexpr Event<RoomInfo> MATCH_HALL_ENTER_ROOM{"MATCH_HALL_ENTER_ROOM"};
inline constexpr Event<TournamentRun> MATCH_HALL_TOURNAMENT_RESULT{"MATCH_HALL_TOURNAMENT_RESULT"};
inline constexpr Event<TournamentRun> MATCH_HALL_WATCH_TOURNAMENT{"MATCH_HALL_WATCH_TOURNAMENT"};
inline constexpr Event<int> MATCH_HALL_TRACK_USER{"MATCH_HALL_TRACK_USER"};
inline constexpr Event<TournamentContact> TOURNAMENT_SEND_EMAIL_DATA{"TOURNAMENT_SEND_EMAIL_DATA"};

// Store
inline constexpr Event<StoreRequest> OPEN_STORE_POPUP{"OPEN_STORE_POPUP"};
inline constexpr Event<StoreRequest> STORE_SELF_PROP_PAGE_JUMP_PROP_PAGE{
    "STORE_SELF_PROP_PAGE_JUMP_PROP_PAGE"};
inline constexpr Event<QString> STORE_PAGE_ADD_STAGE_CHECK_LOAD{"STORE_PAGE_ADD_STAGE_CHECK_LOAD"};
inline constexpr Event<Ref<ProductVO>> STORE_MAKE_PURCHASE{"STORE_MAKE_PURCHASE"};
inline constexpr Event<> MONITOR_MONEY_VX_CHANGE{"MONITOR_MONEY_VX_CHANGE"};
inline constexpr Event<> USER_CASH_AND_BUY_CHIPS_SUCC{"USER_CASH_AND_BUY_CHIPS_SUCC"};
inline constexpr Event<LocalPayQuery> STORE_PAGE_LOAD_LOCALPAY{"STORE_PAGE_LOAD_LOCALPAY"};
inline constexpr Event<LocalPayChoice> STORE_LOCAL_PAY_BUTTON_TRIGGERED{"STORE_LOCAL_PAY_BUTTON_TRIGGERED"};
inline constexpr Event<> STORE_LOCAL_PAY_PAGE_HIDE{"STORE_LOCAL_PAY_PAGE_HIDE"};
inline constexpr Event<> STORE_MIMOPAY_PURCHASE_SUCCESSED{"STORE_MIMOPAY_PURCHASE_SUCCESSED"};
inline constexpr Event<> STORE_MIMOPAY_PURCHASE_ERROR{"STORE_MIMOPAY_PURCHASE_ERROR"};
inline constexpr Event<> STORE_MIMOPAY_PURCHASE_FETAL_ERROR{"STORE_MIMOPAY_PURCHASE_FETAL_ERROR"};
inline constexpr Event<> STORE_MIMOPAY_PURCHASE_CANCELED{"STORE_MIMOPAY_PURCHASE_CANCELED"};

// Profile and achievements
inline constexpr Event<> OPEN_USER_INFO_PAGE{"OPEN_USER_INFO_PAGE"};
inline constexpr Event<> HIDE_USER_INFO_PAGE{"HIDE_USER_INFO_PAGE"};
inline constexpr Event<> SHOW_USER_INFO_EDIT_POPUP{"SHOW_USER_INFO_EDIT_POPUP"};
inline constexpr Event<UserInfoEdit> MODIFY_USER_INFO{"MODIFY_USER_INFO"};
inline constexpr Event<> OPEN_GLORY_POP_UP{"OPEN_GLORY_POP_UP"};
inline constexpr Event<int> GLORY_COUNT_PAGE_TOPTAB_CHANGE{"GLORY_COUNT_PAGE_TOPTAB_CHANGE"};
inline constexpr Event<int> USER_STAT_TIME_SCOPE_CHANGE{"USER_STAT_TIME_SCOPE_CHANGE"};

// Friends
inline constexpr Event<> OPEN_FRIEND_POP_UP{"OPEN_FRIEND_POP_UP"};
inline constexpr Event<> FRIEND_REQUEST_REFRESH{"FRIEND_REQUEST_REFRESH"};
inline constexpr Event<Ref<FriendVO>> FRIEND_LIST_ITEM_CHANGE{"FRIEND_LIST_ITEM_CHANGE"};
inline constexpr Event<int> FRIEND_LIST_DELETE_BTN_CHANGE{"FRIEND_LIST_DELETE_BTN_CHANGE"};
inline constexpr Event<> FRIEND_LIST_IS_NULL{"FRIEND_LIST_IS_NULL"};

// Gifts. A bare number is a gift id.
inline constexpr Event<GiftPopUpRequest> OPEN_GIFT_POPUP{"OPEN_GIFT_POPUP"};
inline constexpr Event<int> GIFT_BUY_FOR_SELF{"GIFT_BUY_FOR_SELF"};
inline constexpr Event<GiftPurchase> GIFT_BUY_FOR_PERSON{"GIFT_BUY_FOR_PERSON"};
inline constexpr Event<int> GIFT_BUY_FOR_TABLE{"GIFT_BUY_FOR_TABLE"};
inline constexpr Event<GiftUse> GIFT_USE{"GIFT_USE"};
inline constexpr Event<GiftSale> SALE_OVERDUE_GIFT{"SALE_OVERDUE_GIFT"};
inline constexpr Event<> QUICKLY_SALE_ALL_OVERDUE_GIFT{"QUICKLY_SALE_ALL_OVERDUE_GIFT"};
inline constexpr Event<TableGift> GIFT_NOTIFY_GIFT_FOR_TABLE{"GIFT_NOTIFY_GIFT_FOR_TABLE"};
inline constexpr Event<int> GIFT_NOTIFY_GIFT_USED{"GIFT_NOTIFY_GIFT_USED"};

// Rankings
/// The left tab to open on, the first when none.
inline constexpr Event<std::optional<int>> OPEN_RANKING_POP_UP{"OPEN_RANKING_POP_UP"};
inline constexpr Event<> HIDE_RANKING_POP_UP{"HIDE_RANKING_POP_UP"};
inline constexpr Event<> GET_RANKING_LIST{"GET_RANKING_LIST"};
inline constexpr Event<RankingTabs> RANKING_PAGE_TAB_CHANGE{"RANKING_PAGE_TAB_CHANGE"};
inline constexpr Event<int> RANKING_PAGE_TOP_TAB_CHANGE{"RANKING_PAGE_TOP_TAB_CHANGE"};

// Mail
inline constexpr Event<> NEW_MESSAGE_NOTICE{"NEW_MESSAGE_NOTICE"};
inline constexpr Event<> NEW_DOSH_BOARD_MESSAGE_NOTICE{"NEW_DOSH_BOARD_MESSAGE_NOTICE"};
inline constexpr Event<> MESSAGE_RED_POINT_ICON{"MESSAGE_RED_POINT_ICON"};
inline constexpr Event<> MESSAGE_POP_UP_OPENED{"MESSAGE_POP_UP_OPENED"};
inline constexpr Event<MailRow> MAIL_LIST_ITEM_CHANGE{"MAIL_LIST_ITEM_CHANGE"};
inline constexpr Event<int> MAIL_LIST_DELETE_BTN_CHANGE{"MAIL_LIST_DELETE_BTN_CHANGE"};
inline constexpr Event<Ref<MessageVO>> MAIL_READ{"MAIL_READ"};
inline constexpr Event<Ref<MessageVO>> MESSAGE_I_KNOW{"MESSAGE_I_KNOW"};
inline constexpr Event<Ref<MessageVO>> MESSAGE_SEND_DOLL{"MESSAGE_SEND_DOLL"};
inline constexpr Event<Ref<MessageVO>> MESSAGE_DELETE{"MESSAGE_DELETE"};
/// These two carry a mail's id, or `ALL_MAIL` for every mail.
inline constexpr Event<QString> MAIL_GET_ATTACHS{"MAIL_GET_ATTACHS"};
inline constexpr Event<QString> MAIL_DELETE{"MAIL_DELETE"};
inline constexpr char ALL_MAIL[] = "-1";

// Activities
inline constexpr Event<Ref<ActivityNewestVO>> OPEN_ACTIVITY_RANKING{"OPEN_ACTIVITY_RANKING"};
inline constexpr Event<QString> ENTER_SERIAL_NUM_EXCHANGE{"ENTER_SERIAL_NUM_EXCHANGE"};
inline constexpr Event<Ref<LoginRewardEntry>> LOGIN_POP_UP_BUBBLE_TRIGGERED{"LOGIN_POP_UP_BUBBLE_TRIGGERED"};
inline constexpr Event<> ROLL_COLLECT_UPDATAE_STATUS{"ROLL_COLLECT_UPDATAE_STATUS"};

// Settings and help
inline constexpr Event<> OPEN_SETTING_POP_UP{"OPEN_SETTING_POP_UP"};
inline constexpr Event<int> SYSTEM_VOLUMN_CHANGE{"SYSTEM_VOLUMN_CHANGE"};
inline constexpr Event<bool> SYSTEM_SHOCK_SWITCH_CHANGE{"SYSTEM_SHOCK_SWITCH_CHANGE"};
inline constexpr Event<bool> SYSTEM_MATCK_COUNT_SWITCH_CHANGE{"SYSTEM_MATCK_COUNT_SWITCH_CHANGE"};
inline constexpr Event<> SYSTEM_CLEAR_CACHE{"SYSTEM_CLEAR_CACHE"};
/// True when the player asked for the check.
inline constexpr Event<bool> CHECK_VERSION{"CHECK_VERSION"};
/// The tab to show; the first without one.
inline constexpr Event<std::optional<int>> OPEN_HELP_POP_UP{"OPEN_HELP_POP_UP"};
inline constexpr Event<UserFeedback> SEND_USER_FEEDBACK{"SEND_USER_FEEDBACK"};

// Tutorial
inline constexpr Event<> FIRST_LODE_POP_UP_TUTORIA_DIALOG{"FIRST_LODE_POP_UP_TUTORIA_DIALOG"};
/// What to run when the tutorial is left; it may be empty.
inline constexpr Event<Callback<>> USER_START_TUTORIA{"USER_START_TUTORIA"};
/// The step to go to.
inline constexpr Event<int> TUTORIA_USER_NEXT_STRP{"TUTORIA_USER_NEXT_STRP"};
inline constexpr Event<> TUTORIA_USER_CLICKED_DEALER{"TUTORIA_USER_CLICKED_DEALER"};
inline constexpr Event<> USER_COMLETE_TUTORIA{"USER_COMLETE_TUTORIA"};
inline constexpr Event<> USER_QUIT_TUTORIA{"USER_QUIT_TUTORIA"};
inline constexpr Event<> USER_QUIT_TUTORIA_AND_CLEAN_ROOM{"USER_QUIT_TUTORIA_AND_CLEAN_ROOM"};

// Reserved: nothing sends or hears these
inline constexpr Event<> SYSTEM_SLOT_MACHINES_SWITCH_CHANGE{"SYSTEM_SLOT_MACHINES_SWITCH_CHANGE"};
inline constexpr Event<> FORGET_ACCOUNT_PASSWORD{"FORGET_ACCOUNT_PASSWORD"};
inline constexpr Event<> GET_ROOM_INFO_LIST{"GET_ROOM_INFO_LIST"};
inline constexpr Event<> SORT_ROOM_INFO_LIST{"SORT_ROOM_INFO_LIST"};
inline constexpr Event<> FILTER_ROOM_INFO_LIST{"FILTER_ROOM_INFO_LIST"};
inline constexpr Event<> SEARCH_ROOM_BY_ID{"SEARCH_ROOM_BY_ID"};
inline constexpr Event<> INVALID_ROOM_LIST_DATA{"INVALID_ROOM_LIST_DATA"};
inline constexpr Event<> MATCH_HALL_REFRESH{"MATCH_HALL_REFRESH"};
inline constexpr Event<> MATCH_HALL_TAB_CHANGE{"MATCH_HALL_TAB_CHANGE"};
inline constexpr Event<> MATCH_HALL_SHOW_TAB{"MATCH_HALL_SHOW_TAB"};
inline constexpr Event<> PRIVATE_ROOM_BLIND_DATA{"PRIVATE_ROOM_BLIND_DATA"};
inline constexpr Event<> MESSAGE_POP_UP_TOGGLE_CHANGE{"MESSAGE_POP_UP_TOGGLE_CHANGE"};
inline constexpr Event<> DELETE_MESSAGE_BUTTON{"DELETE_MESSAGE_BUTTON"};
inline constexpr Event<> SYSTEM_SET_NEXT_ENTER_SUB_PAGE{"SYSTEM_SET_NEXT_ENTER_SUB_PAGE"};
inline constexpr Event<> STORE_POPUP_TAB_CHANGE{"STORE_POPUP_TAB_CHANGE"};
inline constexpr Event<> ROLL_COLLECT_REQUEST{"ROLL_COLLECT_REQUEST"};
inline constexpr Event<> FACEBOOK_SEND_MESS_TO_FRIEND{"FACEBOOK_SEND_MESS_TO_FRIEND"};
inline constexpr Event<> GLORY_RECEIVE_REWARD{"GLORY_RECEIVE_REWARD"};
inline constexpr Event<> USER_ENTER_SINGLE_GAME{"USER_ENTER_SINGLE_GAME"};
inline constexpr Event<> SINGLE_GAME_USER_OPERATION{"SINGLE_GAME_USER_OPERATION"};
inline constexpr Event<> SINGLE_GAME_NEXT_PLAYER_OPERATION{"SINGLE_GAME_NEXT_PLAYER_OPERATION"};
inline constexpr Event<> SINGLE_GAME_GAME_OVER{"SINGLE_GAME_GAME_OVER"};
inline constexpr Event<> SINGLE_GAME_OVER{"SINGLE_GAME_OVER"};
inline constexpr Event<> SINGLE_GAME_ALL_ALL_IN{"SINGLE_GAME_ALL_ALL_IN"};
inline constexpr Event<> SINGLE_GAME_USER_SELF_FOLD_CARD{"SINGLE_GAME_USER_SELF_FOLD_CARD"};
inline constexpr Event<> SINGLE_GAME_USER_SELF_OUT{"SINGLE_GAME_USER_SELF_OUT"};
inline constexpr Event<> SINGLE_GAME_DIALOG_JOIN_NEXT{"SINGLE_GAME_DIALOG_JOIN_NEXT"};
inline constexpr Event<> SINGLE_GAME_DIALOG_RETRY{"SINGLR_GAME_DIALOG_RETRY"};
inline constexpr Event<> SINGLE_GAME_DIALOG_GO_BACK{"SINGLE_GAME_DIALOG_GO_BACK"};

// The table's servers refuse, each refusal told once as it comes: it is news, not state, and nothing of it
// stays to be read again or emptied with the login.
/// A table's login turned away, by its code.
inline constexpr Event<int> ROOM_LOGIN_FAIL_DATA{"ROOM_LOGIN_FAIL_DATA"};
inline constexpr Event<int> ROOM_SIT_FAIL_DATA{"ROOM_SIT_FAIL_DATA"};
inline constexpr Event<int> ROOM_SEND_CHIPS_FAIL{"ROOM_SEND_CHIPS_FAIL"};
inline constexpr Event<int> LOTTO_BUY_FAIL{"BUY_LOTTO_FAIL"};
/// The player's chips after a refused spin.
inline constexpr Event<qint64> ROOM_SLOT_FAIL_DATA{"ROOM_SLOT_SUCC_FAIL"};

// What the table's servers answer or tell of a move, each told once as it comes, as the refusals are: a
// result is news, so no watcher has to tell it from a slot emptied at the end of a login, and none is read
// again.
/// The servers have taken the player off the table.
inline constexpr Event<> ROOM_USER_KICK_OUT{"ROOM_USER_KICK_OUT"};
/// A player's move at the table, the blinds included.
inline constexpr Event<OperationResultData> ROOM_OPERATION_RESULT{"ROOM_OPERATION_RESULT"};
/// A ticket of the lucky pot bought at the table, by whoever bought it.
inline constexpr Event<LottoPurchase> LOTTO_BUY_SUCCEED{"LOTTO_BUY_SUCCEED"};
/// A prize of the lucky pot, by whoever won it; the player's own is shown and claimed.
inline constexpr Event<Ref<SuperLottoVO>> LOTTO_REWARD{"LOTTO_REWARD"};
inline constexpr Event<SlotSuccData> ROOM_SLOT_SUCC_DATA{"ROOM_SLOT_SUCC_DATA"};
/// The player is out of a tournament, as the table's servers tell it.
inline constexpr Event<MatchUserOutData> ROOM_USER_OUT_T{"ROOM_USER_OUT_T"};
/// The same result with the prize that the main servers name for it.
inline constexpr Event<MatchUserOutData> ROOM_TOURNAMENT_OUT_RESULT{"ROOM_TOURNAMENT_RESULT"};
/// The player is out of a knockout match.
inline constexpr Event<MatchUserOutData> ROOM_USER_OUT_K{"ROOM_USER_OUT_K"};

} // namespace CommandEventNames

} // namespace cardora
