/*
 * Fixes the numbers by which packets are told apart: senders hand one to PacketWriter, and the
 * message decoders switch on what packet.command() returns. A number means something only together
 * with its link and its direction, for 0x1001 logs in on the room, broadcast and slot links alike.
 * The server has to use the same numbers, so a value changed here breaks the exchange without an
 * error from the compiler. Two equal values in one switch do fail to compile, which guards the ids
 * that one decoder handles together.
 */
#pragma once

/// The command ids of the three links. Each link numbers its own, so a value may stand here more than once.
namespace cardora::ServerCommand {

/// Every packet that the client sends has this version.
inline constexpr int VERSION = 1;

/// The first packet on every link, which tells the proxy where to relay the rest.
inline constexpr int PROXY_HOP = 0x6001;

// To the room server
inline constexpr int CLI_CMD_LOGIN = 0x1001;
// Goes out without a body when the user leaves, and the room heartbeat stops right after it.
inline constexpr int CLI_CMD_RETURN = 0x1002;
// The body is the seat in 8 bits, then the chips to buy in with in 64.
inline constexpr int CLI_CMD_SITDOWN = 0x1003;
inline constexpr int CLI_CMD_REQ_BET = 0x1004;
inline constexpr int CLI_CMD_STAND = 0x1005;
// Names neither a seat nor an amount, unlike CLI_CMD_SITDOWN, so both are left to the server.
inline constexpr int CLI_CMD_REQ_AUTOSIT = 0x1006;
inline constexpr int CLI_CMD_REQ_CANCEL_AUTOSIT = 0x1007;
inline constexpr int CLI_CMD_REQ_SEND_MSG = 0x1008;
inline constexpr int CLI_CMD_REQ_SEND_EMOTION = 0x1009;
inline constexpr int CLI_CMD_REQ_SHOW_HAND_CARD = 0x100A;
inline constexpr int CLI_CMD_SEND_GIFT = 0x100B;
inline constexpr int CLI_CMD_REQ_SEND_CHIPS = 0x100C;
inline constexpr int CLI_CMD_SEND_HD = 0x100D;
inline constexpr int CLI_CMD_CHANGE_GIFT = 0x100E;
inline constexpr int CLI_CMD_ADD_FRIEND = 0x100F;
inline constexpr int CLI_CMD_HEART_BEAT = 0x1010;
// CLI_CMD_STAND has no body either, so the id alone tells the server which of the two is meant.
inline constexpr int CLI_CMD_NEXT_STAND = 0x1011;
inline constexpr int CLI_CMD_BACK_SEAT = 0x1012;
inline constexpr int CLI_CMD_SEND_DEALER_MONEY = 0x1014;
// Buying, auto-buying and delaying carry a 64-bit amount; cancelling carries nothing.
inline constexpr int CLI_CMD_BUY_NEXT_LOTTO = 0x1020;
inline constexpr int CLI_CMD_AUTO_BUY_LOTTO = 0x1021;
inline constexpr int CLI_CMD_CANCEL_AUTO_BUY_LOTTO = 0x1022;
inline constexpr int CLI_CMD_DELAY_AUTO_BUY_LOTTO = 0x1023;
// Carries the text together with its kind, its sender and its receiver, each of the two as a uid
// and a name.
inline constexpr int CLI_CMD_REQ_SEND_MSG_NEW = 0x1024;

// From the room server: SVR_CMD to this client, SVR_BCCMD to the whole table
inline constexpr int SVR_CMD_LOGIN_SUCC = 0x2001;
inline constexpr int SVR_CMD_LOGIN_FAIL = 0x2002;
inline constexpr int SVR_CMD_SITEDOWN_FAIL = 0x2004;
inline constexpr int SVR_BCCMD_SITDOWN = 0x2005;
inline constexpr int SVR_BCCMD_STAND = 0x2006;
inline constexpr int SVR_BCCMD_GAME_START = 0x2007;
inline constexpr int SVR_BCCMD_BET_SUCC = 0x2008;
// The flop brings three cards, the turn and the river one each, and HandMessages adds them all to
// one board.
inline constexpr int SVR_BCCMD_CARD_FLOP = 0x2009;
inline constexpr int SVR_BCCMD_CARD_TRUN = 0x200A;
inline constexpr int SVR_BCCMD_CARD_RIVER = 0x200B;
inline constexpr int SVR_BCCMD_BET_TURN_TO = 0x200C;
// The body is a count in 8 bits, then that many amounts of chips.
inline constexpr int SVR_BCCMD_CHIPSPOTS = 0x200D;
inline constexpr int SVR_BCCMD_GAME_OVER = 0x200E;
inline constexpr int SVR_CMD_RELOGIN_SUCC = 0x200F;
inline constexpr int SVR_BCCMD_CHATMSG = 0x2011;
inline constexpr int SVR_BCCMD_EMOTION = 0x2012;
inline constexpr int SVR_CMD_USER_CRASH = 0x2013;
// HandMessages compares the seat in it with the user's own and publishes only other players'
// cards.
inline constexpr int SVR_BCCMD_SHOW_HAND_CARD = 0x2014;
inline constexpr int SVR_BCCMD_SEND_GIFT = 0x2015;
inline constexpr int SVR_BCCMD_SEND_CHIPS = 0x2016;
inline constexpr int SVR_BCCMD_SEND_HD = 0x2017;
inline constexpr int SVR_CMD_SEND_CHIPS_FAIL = 0x2018;
inline constexpr int SVR_BCCMD_KITOUT = 0x2019;
inline constexpr int SVR_BCCMD_ADD_FRIEND = 0x201A;
inline constexpr int SVR_BCCMD_LEAVE_SEAT = 0x201B;
inline constexpr int SVR_CMD_EXTRA_LOGIN_INFO = 0x2022;
inline constexpr int SVR_BCCMD_TABLE_OWNER = 0x2023;
inline constexpr int SERVER_CMD_BROADCAST_OWNER_LEAVE = 0x2024;
inline constexpr int SERVER_CMD_LOGOUT = 0x2026;
inline constexpr int SVR_CMD_SEND_DEALER_CHIP_SUCC = 0x2027;
inline constexpr int SVR_CMD_SEND_DEALER_CHIP_FAIL = 0x2028;
inline constexpr int SVR_BCCMD_BUY_LOTTO_SUCCEED = 0x2041;
inline constexpr int SVR_BCCMD_BUY_LOTTO_FAIL = 0x2042;
inline constexpr int SVR_BCCMD_CHATMSG_NEW = 0x2051;
inline constexpr int SVR_BCCMD_SVR_SWITCH = 0x2100;
inline constexpr int SVR_BCCMD_SVR_STOP = 0x2101;
// Stands outside the 0x2000 range of the room messages above, and HandMessages reads no body from
// it.
inline constexpr int SVR_BCCMD_ALLIN = 0x3001;

// From the room server, in a multi-table tournament
inline constexpr int SVR_BCCMD_BLIND_CHANGE_T = 0x7001;
inline constexpr int SVR_BCCMD_MATCH_END_T = 0x7003;
inline constexpr int SVR_BCCMD_ALL_RANKING_T = 0x7004;
// The score at its end is optional: MatchMessages reads it only if bytes are left.
inline constexpr int SVR_CMD_USER_OUT_T = 0x7005;
inline constexpr int SVR_BCCMD_TABLE_ID_T = 0x7006;
// Count and ranking take 32 bits each here but 8 in SVR_CMD_USER_RANKING_K, so the two bodies need
// readers of their own.
inline constexpr int SVR_CMD_USER_RANKING_T = 0x7007;
inline constexpr int SVR_BCCMD_COUNT_DOWN_TIME_T = 0x7009;
inline constexpr int SVR_BCCMD_SWITCH_TABLE_T = 0x700A;
inline constexpr int SVR_BCCMD_SWITCH_TABLE_SUCC_T = 0x700B;
inline constexpr int SVR_BCCMD_MATCH_START_T = 0x700C;
inline constexpr int SVR_BCCMD_MATCH_CLOSE_T = 0x700D;
inline constexpr int SVR_BCCMD_MATCH_TIME_T = 0x700E;

// From the room server, in a knockout
inline constexpr int SVR_BCCMD_MATCH_START_K = 0x7101;
// The knockout ids do not follow the tournament's order, so adding 0x100 does not find the
// counterpart: the match end is 0x7003 there, while 0x7103 is the knockout's table id.
inline constexpr int SVR_BCCMD_MATCH_END_K = 0x7102;
inline constexpr int SVR_BCCMD_TABLE_ID_K = 0x7103;
inline constexpr int SVR_CMD_USER_RANKING_K = 0x7104;
inline constexpr int SVR_CMD_USER_OUT_K = 0x7105;
inline constexpr int SVR_BCCMD_BLIND_CHANGE_K = 0x7106;
inline constexpr int SVR_BCCMD_ALL_RANKING_K = 0x7107;
inline constexpr int SVR_BCCMD_MATCH_CLOSE_K = 0x7108;
inline constexpr int SVR_CMD_MATCH_INFO_K = 0x7109;

// The broadcast link
inline constexpr int LB_SVR_CMD_LOGIN = 0x1001;
inline constexpr int LB_SVR_CMD_SYSTEM = 0x1002;
inline constexpr int LB_SVR_CMD_SINGLE = 0x1003;
inline constexpr int LB_SVR_CMD_HEARTBEAT = 0x2001;

// Message types inside LB_SVR_CMD_SINGLE and LB_SVR_CMD_SYSTEM; the double login is a command of its own
inline constexpr int LB_SVR_TYPE_LEVEL_UP = 0x1001;
// A type is read from inside a message and may equal a command: 0x1002 is also LB_SVR_CMD_SYSTEM.
// Compare it with types only.
inline constexpr int LB_SVR_TYPE_GLORY_FINISH = 0x1002;
inline constexpr int LB_SVR_TYPE_TASK_FINISH = 0x1003;
inline constexpr int LB_SVR_TYPE_EXP = 0x1004;
inline constexpr int LB_SVR_TYPE_LOTTERY = 0x1005;
inline constexpr int LB_SVR_TYPE_MESSAGE = 0x1006;
inline constexpr int LB_SVR_TYPE_EDIT_CHIP = 0x1007;
inline constexpr int LB_SVR_TYPE_MATCH_PROMPT = 0x1008;
inline constexpr int LB_SVR_TYPE_INVITE_PLAY = 0x1009;
inline constexpr int LB_SVR_TYPE_GET_VIP = 0x100A;
inline constexpr int LB_SVR_TYPE_EDIT_SCORE = 0x100B;
inline constexpr int LB_SVR_TYPE_DELAY_PAY = 0x100C;
inline constexpr int LB_SVR_TYPE_SUCCESS_PAY = 0x100D;
inline constexpr int LB_SVR_TYPE_DOSH_BOARD_MESSAGE = 0x1013;
inline constexpr int LB_SVR_TYPE_SUCCESS_ACT = 0x1015;
inline constexpr int LB_SVR_TYPE_ALL_TIP = 0x2001;
inline constexpr int LB_SVR_TYPE_HEAD_TIP = 0x2002;
inline constexpr int LB_SVR_TYPE_SLOT = 0x2003;
inline constexpr int LB_SVR_TYPE_ROOM_TIP = 0x2004;
inline constexpr int LB_SVR_TYPE_SMALL_LABA = 0x2005;
inline constexpr int LB_SVR_TYPE_BIG_LABA = 0x2006;
inline constexpr int LB_SVR_TYPE_LOTTO_REWARD = 0x2007;
inline constexpr int LB_SVR_TYPE_LOTTO_POOL = 0x2008;
inline constexpr int LB_SVR_TYPE_SLOT_REWARD = 0x200A;
inline constexpr int LB_SVR_TYPE_PUSH_MESSAGE = 0x200B;
inline constexpr int LB_SVR_TYPE_PLAYER_NUM = 0x3001;
inline constexpr int LB_SVR_TYPE_PUSH_MATCH_MESSAGE = 0x300A;
inline constexpr int LB_SVR_TYPE_DOUBLE_LOGIN = 0x9001;
// The types from here on need more than 16 bits: cut to 16, 0x10001 would become 1.
inline constexpr int LB_SVR_TYPE_MB_DISCOUNT = 0x10001;
inline constexpr int LB_SVR_TYPE_MB_SYS_MSG = 0x10002;
inline constexpr int LB_SVR_TYPE_MB_ITEM_DISCOUNT = 0x10003;
inline constexpr int LB_SVR_TYPE_MB_USER_PAY = 0x10004;
inline constexpr int LB_SVR_TYPE_MB_DOLL_ACQUIRE_PROMPT = 0x50001;
inline constexpr int LB_SVR_TYPE_MB_SINGLE_MESSAGE = 0x50002;
inline constexpr int LB_SVR_TYPE_MB_ACCEPT_RED_PACKS = 0x50003;
inline constexpr int LB_SVR_TYPE_MB_COMMON_MESSAGE_PROMPT = 0x50004;

// The slot link
inline constexpr int SLOT_SVR_SEND_CMD_LOGIN = 0x1001;
inline constexpr int SLOT_SVR_SEND_CMD_CALCULATOR = 0x1002;
inline constexpr int SLOT_SVR_SEND_CMD_SLOT = 0x1003;
inline constexpr int SLOT_SVR_RECV_CMD_CALCULATOR = 0x2001;
inline constexpr int SLOT_SVR_RECV_CMD_SLOT_SUCC = 0x2002;
// A refusal is an answer too, so the slot link stops waiting for the spin when it gets this.
inline constexpr int SLOT_SVR_RECV_CMD_SLOT_FAIL = 0x3001;

} // namespace cardora::ServerCommand
