#pragma once

#include "domain/Lists.h"
#include "framework/model/Key.h"

#include <QStringList>

namespace cardora {

class UserData;
class UserSeat;
class Xml;
struct ActivityEntry;
struct ActivityRankingVO;
struct ActivityVO;
struct AddFriendData;
struct CashDiscount;
struct CashOffer;
struct ChatData;
struct ChatDataNew;
struct ChatLine;
struct DealerInfo;
struct ExpCardUse;
struct ExpressionData;
struct ExtraLoginInfoData;
struct FeedbackVO;
struct FriendVO;
struct GameOverData;
struct GameStartData;
struct GiftPictureNames;
struct GiftShelves;
struct GiftVO;
struct GloryGroup;
struct GloryProgress;
struct HallRoomData;
struct HddjData;
struct HomeRanking;
struct KnockoutHallList;
struct KnockoutInfo;
struct KnockoutVO;
struct LeaveSeatData;
struct LoginSuccData;
struct MatchEntry;
struct MessageVO;
struct MttHallList;
struct OperationTurnToData;
struct PayRecordVO;
struct PlayerRanking;
struct ProductVO;
struct PropUse;
struct RankingVO;
struct RequestLoginData;
struct SendChipsData;
struct SendGiftsData;
struct ShowHandCardData;
struct SngMttVO;
struct StatisticsGroup;
struct StatisticsReport;
struct SuperLottoVO;
struct TableIdData;
struct TablePublicCard;
struct TaskVO;
struct TournamentDetail;
struct TournamentUserVO;
struct TournamentVO;
struct TutoriaUIStatusData;
struct Unassigned;
struct UserCrashData;
struct UserDetails;
struct UserPlayGameData;
struct UserProp;
struct UserRankingData;
struct UserSitDownData;
struct UserStandUpData;

/// A line of table chat, in the old form that names a seat or the new one that names a user.
using ChatMessage = std::variant<Ref<ChatData>, Ref<ChatDataNew>>;

/// The tournament that the player chose, or only the place and time of one that is about to start.
using TournamentData = std::variant<Ref<TournamentVO>, Ref<MatchEntry>>;

/// The slots of the shared model. A list that is still loading is absent.
namespace ModelKeys {

// What outlives a login. Every other key is the login's: what it holds is gone when the login ends, whoever
// wrote it, so that the next account starts from nothing. A key belongs here only for a reason that holds
// between two logins.

/// The edition's ways to log in, which the login screen offers; read from the configuration at launch.
inline constexpr Key<QStringList> SUPPORTED_LOGIN_TYPE{"SUPPORTED_LOGIN_TYPE", Lasting::RUN};
/// Whether the edition sells the second currency; read from the configuration at start-up.
inline constexpr Key<bool> STORE_SUPPORT_VX{"STORE_SUPPORT_VX", Lasting::RUN};
/// Whether the edition can share at all, by its social login or the phone's menu; known at launch.
inline constexpr Key<bool> SOCIAL_SHARE_ENABLED{"SOCIAL_SHARE_ENABLED", Lasting::RUN};
/// The window is in the background: the phone's state, not a player's.
inline constexpr Key<bool> APP_DEACTIVATE{"APP_DEACTIVATE", Lasting::RUN};
/// A framed pop-up is shown: the pop-up layer's state, which the login screen's own pop-ups set as well.
inline constexpr Key<bool> HAS_POP_UP{"HAS_POP_UP", Lasting::RUN};
/// The gifts' picture names, one table that the gift module makes at launch and the catalogue fills.
inline constexpr Key<Ref<GiftPictureNames>> GIFT_ID_FILE_MAPPING{"GIFT_ID_FILE_MAPPING", Lasting::RUN};
/// The main page's activity tiles, made at the run's first login, which every later login's new page shows.
inline constexpr Key<RecordList<ActivityVO>> ACT_LIST_IN_MAIN_PAGE{"ACT_LIST_IN_MAIN_PAGE", Lasting::RUN};

// The user and the login
inline constexpr Key<Ref<UserData>> USER_DATA{"USER_DATA"};
inline constexpr Key<bool> NICK_EDITABLE{"NICK_EDITABLE"};
inline constexpr Key<bool> HEAD_IMAGE_EDITABLE{"HEAD_IMAGE_EDITABLE"};
inline constexpr Key<bool> NEED_RESET_PASSWORD{"NEED_RESET_PASSWORD"};
/// The number of the player's security question, from 1.
inline constexpr Key<int> FB_LOGIN_PASSWORD_QUESTION_ID{"FB_LOGIN_PASSWORD_QUESTION_ID"};
inline constexpr Key<bool> SOCIAL_SHARE_BUSY{"SOCIAL_SHARE_BUSY"};

// Main page and cash-game hall
inline constexpr Key<int> CURRENT_PAGE_ID{"CURRENT_PAGE_ID"};
inline constexpr Key<Ref<HomeRanking>> MHOME_RANKING_DATA{"MHOME_RANKING_DATA"};
inline constexpr Key<Ref<HallRoomData>> NEW_HALL_ROOM_DATA{"NEW_HALL_ROOM_DATA"};

// Being at a table
inline constexpr Key<Ref<RequestLoginData>> ROOM_REQUEST_LOGIN_DATA{"ROOM_REQUEST_LOGIN_DATA"};
inline constexpr Key<Ref<LoginSuccData>> ROOM_LOGIN_SUCC_DATA{"ROOM_LOGIN_SUCC_DATA"};
inline constexpr Key<Ref<ExtraLoginInfoData>> ROOM_EXTRA_LOGIN_INFO{"ROOM_EXTRA_LOGIN_INFO"};
/// The table's screen is shown.
inline constexpr Key<bool> USER_IN_ROOM{"USER_IN_ROOM"};
/// The table's screen has shown a snapshot.
inline constexpr Key<bool> USER_LOGINED_ROOM{"USER_LOGINED_ROOM"};
/// The user id of a private table's owner, or 0.
inline constexpr Key<int> PRIVATE_ROOM_OWNER{"PRIVATE_ROOM_OWNER"};
inline constexpr Key<Ref<UserPlayGameData>> ROOM_USER_PLAY_GAME_DATA{"ROOM_USER_PLAY_GAME_DATA"};
inline constexpr Key<RecordList<DealerInfo>> ROOM_DEALER_DATA{"ROOM_DEALER_DATA"};

// Seats
inline constexpr Key<int> USER_SELF_SEAT_ID{"USER_SELF_SEAT_ID"};
/// The occupied seats, changed in place.
inline constexpr Key<Ref<RecordList<UserSeat>>> ROOM_SIT_DOWN_USERS{"ROOM_SIT_DOWN_USERS"};
inline constexpr Key<Ref<UserSitDownData>> ROOM_USER_SIT_DOWN_DATA{"ROOM_USER_SIT_DOWN_DATA"};
inline constexpr Key<Ref<UserStandUpData>> ROOM_USER_STAND_UP_DATA{"ROOM_USER_STAND_UP_DATA"};
inline constexpr Key<Ref<LeaveSeatData>> ROOM_LEAVE_SEAT_DATA{"ROOM_LEAVE_SEAT_DATA"};
inline constexpr Key<Ref<UserCrashData>> ROOM_USER_CRASH_DATA{"ROOM_USER_CRASH_DATA"};

// The hand
inline constexpr Key<Ref<GameStartData>> ROOM_GAME_START_DATA{"ROOM_GAME_START_DATA"};
inline constexpr Key<Ref<OperationTurnToData>> ROOM_OPERATION_TURN_TO{"ROOM_OPERATION_TURN_TO"};
inline constexpr Key<Ref<TablePublicCard>> ROOM_TABLE_PUBLIC_CARD_FLOP{"ROOM_TABLE_PUBLIC_CARD_FLOP"};
inline constexpr Key<Ref<TablePublicCard>> ROOM_TABLE_PUBLIC_CARD_TURN{"ROOM_TABLE_PUBLIC_CARD_TURN"};
inline constexpr Key<Ref<TablePublicCard>> ROOM_TABLE_PUBLIC_CARD_RIVER{"ROOM_TABLE_PUBLIC_CARD_RIVER"};
inline constexpr Key<std::vector<qint64>> ROOM_POTS_INFO_DATA{"ROOM_POTS_INFO_DATA"};
inline constexpr Key<bool> ROOM_ALL_IN_DATA{"ROOM_ALL_IN_DATA"};
inline constexpr Key<Ref<ShowHandCardData>> ROOM_SHOW_HAND_CARD{"ROOM_SHOW_HAND_CARD"};
inline constexpr Key<Ref<GameOverData>> ROOM_GAME_OVER_DATA{"ROOM_GAME_OVER_DATA"};
inline constexpr Key<int> ROOM_CARD_TYPE{"ROOM_CARD_TYPE"};
/// The chances in per cent of the eight hand types from a royal flush down to two pairs.
inline constexpr Key<QStringList> ROOM_CALCULATOR_DATA{"ROOM_CALCULATOR_DATA"};

// Chat and the other players
inline constexpr Key<ChatMessage> ROOM_CHAT_DATA{"ROOM_CHAT_DATA"};
inline constexpr Key<Ref<std::vector<ChatLine>>> ROOM_CHAT_HISTORY{"ROOM_CHAT_HISTORY"};
inline constexpr Key<Ref<ChatLine>> ROOM_SMALL_LABA_DATA{"ROOM_SMALL_LABA_DATA"};
inline constexpr Key<Ref<ExpressionData>> ROOM_EXPRESSION_DATA{"ROOM_EXPRESSION_DATA"};
inline constexpr Key<Ref<SendGiftsData>> ROOM_SEND_GIFT_DATA{"ROOM_SEND_GIFT_DATA"};
inline constexpr Key<Ref<SendChipsData>> ROOM_SEND_CHIPS_DATA{"ROOM_SEND_CHIPS_DATA"};
inline constexpr Key<Ref<AddFriendData>> ROOM_ADD_FRIEND_DATA{"ROOM_ADD_FRIEND_DATA"};
inline constexpr Key<Ref<PlayerRanking>> ROOM_USER_RANKING_DATA{"ROOM_USER_RANKING_DATA"};
inline constexpr Key<UidList> ROOM_FRIENDS_INVITE_OR_CALLBACK_LIST{"ROOM_FRIENDS_INVITE_OR_CALLBACK_LIST"};

// Props
inline constexpr Key<int> USER_HDDJ_NUMBER{"USER_HDDJ_NUMBER"};
inline constexpr Key<Ref<HddjData>> ROOM_HDDJ_DATA{"ROOM_HDDJ_DATA"};
inline constexpr Key<RecordList<UserProp>> ROOM_USER_PROP_DATA{"ROOM_USER_PROP_DATA"};
inline constexpr Key<Ref<ExpCardUse>> ROOM_USE_EXP_CARD_DATA{"ROOM_USE_EXP_CARD_DATA"};
inline constexpr Key<Ref<PropUse>> ROOM_USER_ONE_PROP_DATA{"ROOM_USER_ONE_PROP_DATA"};

// The lucky pot and the slot machine
inline constexpr Key<bool> LOTTO_IS_AUTO_BUY{"LOTTO_IS_AUTO_BUY"};
inline constexpr Key<bool> LOTTO_IS_NEXT_BUY{"LOTTO_IS_NEXT_BUY"};
inline constexpr Key<bool> LOTTO_IS_CURRENT_BUY{"LOTTO_IS_CURRENT_BUY"};
inline constexpr Key<qint64> LOTTO_POOL{"LOTTO_POOL"};
inline constexpr Key<RecordList<SuperLottoVO>> LOTTO_REWARD_LIST{"LOTTO_REWARD_LIST"};

// A tournament at the table
inline constexpr Key<TournamentData> ROOM_TOURNAMENT_DATA{"ROOM_TOURNAMENT_DATA"};
inline constexpr Key<TournamentData> ROOM_ENTER_MATCH_DATA{"ROOM_TOURNAMENT_DATA"};
inline constexpr Key<bool> ROOM_MATCH_START{"ROOM_MATCH_START"};
inline constexpr Key<bool> ROOM_MATCH_END{"ROOM_MATCH_END"};
inline constexpr Key<bool> ROOM_MATCH_CLOSE{"ROOM_MATCH_CLOSE"};
inline constexpr Key<Ref<UserRankingData>> ROOM_MATCH_RANKING{"ROOM_MATCH_RANKING"};
inline constexpr Key<qint64> ROOM_BLIND_CHANGE{"ROOM_BLIND_CHANGE"};
inline constexpr Key<qint64> ROOM_COUNT_DOWN_TIME_T{"ROOM_COUNT_DOWN_TIME_T"};
inline constexpr Key<qint64> ROOM_MATCH_START_TIME_T{"ROOM_MATCH_START_TIME_T"};
inline constexpr Key<Ref<TableIdData>> ROOM_TABLE_ID_K{"ROOM_TABLE_ID_K"};
inline constexpr Key<Ref<KnockoutInfo>> ROOM_MATCH_INFO_K{"ROOM_MATCH_INFO_K"};

// The tournament halls
inline constexpr Key<bool> MATCH_HALL_IS_LOADING{"MATCH_HALL_IS_LOADING"};
inline constexpr Key<bool> MTT_HALL_IS_LOADING{"MTT_HALL_IS_LOADING"};
inline constexpr Key<bool> KNOCKOUT_HALL_IS_LOADING{"KNOCKOUT_HALL_IS_LOADING"};
inline constexpr Key<Ref<MttHallList>> MATCH_HALL_CURRENT_MATCH_DATA{"MATCH_HALL_CURRENT_MATCH_DATA"};
inline constexpr Key<Ref<MttHallList>> MTT_HALL_CURRENT_MATCH_DATA{"MTT_HALL_CURRENT_MATCH_DATA"};
inline constexpr Key<Ref<KnockoutHallList>> KNOCKOUT_HALL_CURRENT_MATCH_DATA{
    "KNOCKOUT_HALL_CURRENT_MATCH_DATA"};
inline constexpr Key<Ref<KnockoutVO>> KNOCKOUT_TABLE_DATA{"KNOCKOUT_TABLE_DATA"};
inline constexpr Key<Ref<TournamentDetail>> TOURNAMENT_DETAIL_DATA{"TOURNAMENT_DETAIL_DATA"};
inline constexpr Key<RecordList<TournamentUserVO>> TOURNAMENT_USER_DATA{"TOURNAMENT_USER_DATA"};
inline constexpr Key<Ref<SngMttVO>> SNG_MTT_DATA{"SNG_MTT_DATA"};

// Store
inline constexpr Key<int> STORE_DISCOUNT{"STORE_DISCOUNT"};
inline constexpr Key<ListOrHint<ProductVO>> STORE_PRODUCT_LIST_CHIPS{"STORE_PRODUCT_LIST_CHIPS"};
inline constexpr Key<ListOrHint<ProductVO>> STORE_PRODUCT_LIST_VX{"STORE_PRODUCT_LIST_VX"};
inline constexpr Key<ListOrHint<ProductVO>> STORE_PRODUCT_LIST_PROPS{"STORE_PRODUCT_LIST_PROPS"};
inline constexpr Key<ListOrHint<ProductVO>> STORE_PRODUCT_LIST_VIPS{"STORE_PRODUCT_LIST_VIPS"};
inline constexpr Key<Xml> STORE_PRODUCT_LIST_PROPS_ALL{"STORE_PRODUCT_LIST_PROPS_ALL"};
inline constexpr Key<ListOrHint<PayRecordVO>> STORE_BUY_HISTORY{"STORE_BUY_HISTORY"};
inline constexpr Key<Ref<CashOffer>> USER_CASH_STORE_DATA{"USER_CASH_STORE_DATA"};
inline constexpr Key<Ref<CashDiscount>> USER_CASH_DISCOUNT_DATA{"USER_CASH_DISCOUNT_DATA"};

// Profile and achievements
inline constexpr Key<RecordOrHint<UserDetails>> USER_DETAIL_INFO{"USER_DETAIL_INFO"};
inline constexpr Key<ListOrHint<GloryGroup>> USER_GLORY_LIST{"USER_GLORY_LIST"};
inline constexpr Key<Ref<GloryProgress>> USER_GLORY_INFO{"USER_GLORY_INFO"};
inline constexpr Key<int> USER_GLORY_FINISH{"USER_GLORY_FINISH"};
inline constexpr Key<Ref<StatisticsReport>> USER_STAT_INFO{"USER_STAT_INFO"};
inline constexpr Key<RecordList<StatisticsGroup>> USER_STAT_WINDOW_INFO{"USER_STAT_WINDOW_INFO"};
inline constexpr Key<ListOrHint<StatisticsGroup>> USER_STAT_INFO_DISPLAYING{"USER_STAT_INFO_DISPLAYING"};

// Friends and rankings
inline constexpr Key<ListOrHint<FriendVO>> FRIEND_LIST_NEW{"FRIEND_LIST_NEW"};
inline constexpr Key<bool> FRIEND_LIST_IS_LOADING{"FRIEND_LIST_IS_LOADING"};
/// Changed in place, without a notice, when a friend is added or deleted.
inline constexpr Key<Ref<UidList>> FRIEND_UID_LIST{"FRIEND_UID_LIST"};
inline constexpr Key<RecordList<RankingVO>> FRIEND_LIST{"FRIEND_LIST"};
inline constexpr Key<RecordList<RankingVO>> RANKING_LIST_INITIAL_FRIEND{"RANKING_LIST_INITIAL_FRIEND"};
inline constexpr Key<ListOrHint<RankingVO>> RANKING_LIST_DISPLAY{"RANKING_LIST_DISPLAY"};

// Gifts
inline constexpr Key<RecordOrHint<GiftShelves>> GIFT_DATA{"GIFT_DATA"};
inline constexpr Key<RecordList<GiftVO>> GIFT_ALL_DATA{"GIFT_ALL_DATA"};
inline constexpr Key<ListOrHint<GiftVO>> GIFT_LIST_OWNED{"GIFT_LIST_OWNED"};
inline constexpr Key<ListOrHint<GiftVO>> GIFT_LIST_DISPLAYING{"GIFT_LIST_DISPLAYING"};

// Mail
inline constexpr Key<Xml> MESSAGE_TEMPLATE{"MESSAGE_TEMPLATE"};
inline constexpr Key<Xml> DOSH_BOARD_MESSAGE_TEMPLATE{"DOSH_BOARD_MESSAGE_TEMPLATE"};
inline constexpr Key<RecordList<MessageVO>> USER_MESSAGE_LIST_ALL{"USER_MESSAGE_LIST_ALL"};
inline constexpr Key<RecordList<MessageVO>> USER_MESSAGE_LIST_FRIEND{"USER_MESSAGE_LIST_FRIEND"};
inline constexpr Key<RecordList<MessageVO>> USER_MESSAGE_LIST_SYSTEM{"USER_MESSAGE_LIST_SYSTEM"};
inline constexpr Key<RecordList<MessageVO>> DOSH_BOARD_MESSAGE_LIST{"DOSH_BOARD_MESSAGE_LIST"};
inline constexpr Key<ListOrHint<MessageVO>> USER_MESSAGE_DISPLAYING{"USER_MESSAGE_DISPLAYING"};
inline constexpr Key<int> LATEST_NOT_READED_NUMBER{"LATEST_NOT_READED_NUMBER"};

// Activities and tasks
inline constexpr Key<RecordList<ActivityVO>> ACT_LIST{"ACT_LIST"};
inline constexpr Key<RecordList<ActivityVO>> ACT_LIST_DISPLAYING{"ACT_LIST_DISPLAYING"};
inline constexpr Key<RecordList<ActivityEntry>> MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE{
    "MAIN_PAGE_ACTIVITY_CENTER_DESCRIBE"};
inline constexpr Key<RecordList<ActivityRankingVO>> ACTIVITY_RANKING_DATA{"ACTIVITY_RANKING_DATA"};
inline constexpr Key<int> ACTIVITY_WHEEL_TIMES{"ACTIVITY_WHEEL_TIMES"};
inline constexpr Key<bool> IS_ACTIVITY_WHEEL_OPENED{"IS_ACTIVITY_WHEEL_OPENED"};
inline constexpr Key<bool> IS_LOGIN_REWARD_PAGE_OPENED{"IS_LOGIN_REWARD_PAGE_OPENED"};
inline constexpr Key<RecordList<TaskVO>> ALL_TASK_LIST{"ALL_TASK_LIST"};
inline constexpr Key<RecordList<TaskVO>> ROOM_TASK_LIST{"ROOM_TASK_LIST"};
inline constexpr Key<Ref<TaskVO>> TASK_SPECIAL{"TASK_SPECIAL"};
inline constexpr Key<int> CURRENRT_FINISHED_TASK{"CURRENRT_FINISHED_TASK"};

// Feedback
inline constexpr Key<ListOrHint<FeedbackVO>> USER_FEEDBACK_LIST{"USER_FEEDBACK_LIST"};
inline constexpr Key<ListOrHint<FeedbackVO>> USER_FEEDBACK_UPLOAD_IMAGE_DATA{"USER_FEEDBACK_LIST"};

// Tutorial
inline constexpr Key<Ref<TutoriaUIStatusData>> USER_IN_TUTOTIA{"USER_IN_TUTOTIA"};
inline constexpr Key<bool> USER_RECEIVED_TUTORIAL_REWARD{"USER_RECEIVED_TUTORIAL_REWARD"};

// Reserved: nothing reads or writes these
inline constexpr Key<Unassigned> USER_FEEDBACK_IMAGE{"USER_FEEDBACK_IMAGE"};
inline constexpr Key<Unassigned> USER_FEEDBACK_PROBLEM_TYPE{"USER_FEEDBACK_PROBLEM_TYPE"};
inline constexpr Key<Unassigned> USER_FEEDBACK_PROBLEM_CONTENT{"USER_FEEDBACK_PROBLEM_CONTENT"};
inline constexpr Key<Unassigned> USER_INFO_EDIT_FLAG{"USER_INFO_EDIT_FLAG"};
inline constexpr Key<Unassigned> DOLL_COLLECT_Doll_MESSAGE{"DOLL_COLLECT_Doll_MESSAGE"};
inline constexpr Key<Unassigned> HALL_ROOM_LIST{"HALL_ROOM_LIST"};
inline constexpr Key<Unassigned> ROOM_JOIN_ACTIVITY_DATA{"ROOM_JOIN_ACTIVITY_DATA"};
inline constexpr Key<Unassigned> PRIVATE_ROOM_OWNER_LEAVE{"PRIVATE_ROOM_OWNER_LEAVE"};
inline constexpr Key<Unassigned> PRIVATE_ROOM_ID_NUMBER{"PRIVATE_ROOM_ID_NUMBER"};
inline constexpr Key<Unassigned> ENTER_PRIVATE_ROOM_TID{"ENTER_PRIVATE_ROOM_TID"};
inline constexpr Key<Unassigned> ENTER_PRIVATE_ROOM_MESSAGE{"ENTER_PRIVATE_ROOM_MESSAGE"};
inline constexpr Key<Unassigned> ENTER_PRIVATE_ROOM_PASSWORD{"ENTER_PRIVATE_ROOM_PASSWORD"};
inline constexpr Key<Unassigned> PRIVATE_ROOM_BLIND_DATA{" PRIVATE_ROOM_BLIND_DATA"};
inline constexpr Key<Unassigned> RANKING_LIST_GLOBAL{"RANKING_LIST_GLOBAL"};
inline constexpr Key<Unassigned> RANKING_LIST_FRIEND{"RANKING_LIST_FRIEND"};
inline constexpr Key<Unassigned> STORE_CHIPS_VX_SWITCH{"STORE_CHIPS_VX_SWITCH"};
inline constexpr Key<Unassigned> STORE_POPUP_CHIP_AND_VX_LIST{"STORE_POPUP_CHIP_AND_VX_LIST"};
inline constexpr Key<Unassigned> GIFT_ID_XML_MAPPING{"GIFT_ID_XML_MAPPING"};
inline constexpr Key<Unassigned> DOLL_LIST_DATA{"DOLL_LIST_DATA"};
inline constexpr Key<Unassigned> DO_LOGIN_PRIVATE_SOURCE{"DO_LOGIN_PRIVATE_SOURCE"};

} // namespace ModelKeys

} // namespace cardora
