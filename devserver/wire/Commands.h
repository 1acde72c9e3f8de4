#pragma once

namespace cardora::devserver {

/// The server that a connection talks to. Each numbers its commands on its own.
enum class Link { Proxy, Room, Broadcast, Slot };

inline constexpr int PROXY_HOP = 0x6001;
/// The first packet on each of the three links.
inline constexpr int LINK_LOGIN = 0x1001;

/// From the client to the room server.
namespace RoomRequest {
inline constexpr int LOGIN = LINK_LOGIN;
inline constexpr int LEAVE = 0x1002;
inline constexpr int SIT_DOWN = 0x1003;
inline constexpr int BET = 0x1004;
inline constexpr int STAND = 0x1005;
inline constexpr int AUTO_BUY_IN = 0x1006;
inline constexpr int EMOTE = 0x1009;
inline constexpr int SHOW_CARDS = 0x100A;
inline constexpr int GIFT = 0x100B;
inline constexpr int GIVE_CHIPS = 0x100C;
inline constexpr int ADD_FRIEND = 0x100F;
inline constexpr int HEARTBEAT = 0x1010;
inline constexpr int STAND_AFTER_HAND = 0x1011;
inline constexpr int BACK = 0x1012;
inline constexpr int TIP_DEALER = 0x1014;
inline constexpr int LOTTO_NEXT = 0x1020;
inline constexpr int LOTTO_ALWAYS = 0x1021;
inline constexpr int LOTTO_CANCEL = 0x1022;
inline constexpr int LOTTO_KEEP = 0x1023;
inline constexpr int CHAT = 0x1024;
} // namespace RoomRequest

/// From the room server to the client.
namespace RoomMessage {
inline constexpr int SNAPSHOT = 0x2001;
inline constexpr int LOGIN_REFUSED = 0x2002;
inline constexpr int SIT_DOWN_REFUSED = 0x2004;
inline constexpr int SAT_DOWN = 0x2005;
inline constexpr int STOOD_UP = 0x2006;
inline constexpr int HAND_START = 0x2007;
inline constexpr int ACTION = 0x2008;
inline constexpr int FLOP = 0x2009;
inline constexpr int TURN = 0x200A;
inline constexpr int RIVER = 0x200B;
inline constexpr int TO_ACT = 0x200C;
inline constexpr int POTS = 0x200D;
inline constexpr int GAME_OVER = 0x200E;
inline constexpr int REENTRY_SNAPSHOT = 0x200F;
inline constexpr int EMOTE = 0x2012;
inline constexpr int RELIEF = 0x2013;
inline constexpr int SHOWN_CARDS = 0x2014;
inline constexpr int GIFT = 0x2015;
inline constexpr int CHIPS_GIVEN = 0x2016;
inline constexpr int PROP_THROWN = 0x2017;
inline constexpr int CHIPS_REFUSED = 0x2018;
inline constexpr int KICKED = 0x2019;
inline constexpr int FRIEND_REQUEST = 0x201A;
inline constexpr int AWAY = 0x201B;
inline constexpr int EXTRA_INFO = 0x2022;
inline constexpr int OWNER = 0x2023;
inline constexpr int OWNER_LEFT = 0x2024;
inline constexpr int REMOVED = 0x2026;
inline constexpr int DEALER_TIPPED = 0x2027;
inline constexpr int TIP_REFUSED = 0x2028;
inline constexpr int LOTTO_BOUGHT = 0x2041;
inline constexpr int LOTTO_REFUSED = 0x2042;
inline constexpr int CHAT = 0x2051;
inline constexpr int ALL_IN = 0x3001;
} // namespace RoomMessage

/// From the room server to the players of a tournament's or a sit-and-go's table.
namespace MatchMessage {
inline constexpr int TOURNAMENT_BLIND_CHANGE = 0x7001;
inline constexpr int TOURNAMENT_END = 0x7003;
inline constexpr int TOURNAMENT_USER_OUT = 0x7005;
inline constexpr int TOURNAMENT_RANKING = 0x7007;
inline constexpr int TOURNAMENT_COUNT_DOWN = 0x7009;
inline constexpr int TOURNAMENT_SWITCH_TABLE = 0x700A;
inline constexpr int TOURNAMENT_START = 0x700C;
inline constexpr int TOURNAMENT_CLOSE = 0x700D;
inline constexpr int TOURNAMENT_START_TIME = 0x700E;
inline constexpr int KNOCKOUT_START = 0x7101;
inline constexpr int KNOCKOUT_TABLE = 0x7103;
inline constexpr int KNOCKOUT_RANKING = 0x7104;
inline constexpr int KNOCKOUT_USER_OUT = 0x7105;
inline constexpr int KNOCKOUT_BLIND_CHANGE = 0x7106;
inline constexpr int KNOCKOUT_INFO = 0x7109;
} // namespace MatchMessage

/// The codes that the room server's refusals carry.
namespace Refusal {
inline constexpr int WRONG_PASSWORD = 0x810A;
inline constexpr int NO_SUCH_TABLE = 0x810B;
inline constexpr int OUTDATED_KEY = 0x9001;
inline constexpr int SEATED_ELSEWHERE = 0x9005;
inline constexpr int LOGGED_IN_ELSEWHERE = 0x9006;
inline constexpr int KICKED_OUT = 0x9009;
inline constexpr int ALREADY_SEATED = 0x9104;
inline constexpr int BAD_BUY_IN = 0x9105;
inline constexpr int NO_SUCH_SEAT = 0x9106;
inline constexpr int SEAT_TAKEN = 0x9107;
inline constexpr int BUY_IN_TOO_LARGE = 0x9109;
inline constexpr int TOO_FEW_CHIPS_TO_GIVE = 0x9401;
inline constexpr int TOO_FEW_CHIPS_FOR_LOTTO = 0x9432;
inline constexpr int NOT_SEATED_FOR_LOTTO = 0x9433;
} // namespace Refusal

/// The broadcast link, both ways.
namespace BroadcastCommand {
inline constexpr int FOR_EVERYBODY = 0x1002;
inline constexpr int FOR_ONE = 0x1003;
inline constexpr int HEARTBEAT = 0x2001;
inline constexpr int DOUBLE_LOGIN = 0x9001;
} // namespace BroadcastCommand

/// The message types inside the broadcast server's packets.
namespace Push {
inline constexpr int LEVEL_UP = 0x1001;
inline constexpr int NEW_MESSAGE = 0x1006;
inline constexpr int EXPERIENCE = 0x1004;
inline constexpr int CHIP_UPDATE = 0x1007;
/// A JSON text {time, ip, port}: a tournament that the player has entered is starting.
inline constexpr int MATCH_PROMPT = 0x1008;
inline constexpr int INVITATION = 0x1009;
inline constexpr int VIP_LEVEL = 0x100A;
/// A JSON text {nowPoint}.
inline constexpr int SCORE = 0x100B;
inline constexpr int NEW_DASHBOARD_MESSAGE = 0x1013;
inline constexpr int SMALL_LOUDSPEAKER = 0x2005;
inline constexpr int BIG_LOUDSPEAKER = 0x2006;
inline constexpr int ITEM_DISCOUNT = 0x10003;
/// A decimal text: what the player has just paid.
inline constexpr int USER_PAY = 0x10004;
/// A JSON text {type, msg}: 1 a dialog, 2 a card.
inline constexpr int MESSAGE_PROMPT = 0x50004;
} // namespace Push

/// The slot link, both ways.
namespace SlotCommand {
inline constexpr int CALCULATE = 0x1002;
inline constexpr int SPIN = 0x1003;
inline constexpr int ODDS = 0x2001;
inline constexpr int SPUN = 0x2002;
inline constexpr int REFUSED = 0x3001;
} // namespace SlotCommand

} // namespace cardora::devserver
