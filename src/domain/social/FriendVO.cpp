/*
 * Turns one friend row into a record and decides whether that friend's table can be joined. The
 * status is read early because the offline days and the table fields depend on it.
 */
#include "domain/social/FriendVO.h"

#include "domain/room/RoomFlag.h"
#include "platform/core/Value.h"

namespace cardora {

namespace {

constexpr int IN_GAME_FRIEND = 2;

} // namespace

void FriendVO::parse(const Value& row) {
    uid = row["uid"].toInt();
    name = row["nick"].toString();
    pid = row["siteid"].toString();
    chip = row["money"].toLong();
    experience = row["exp"].toLong();
    achievement = row["ach"].toLong();
    status = Status(row["type"].toInt());
    vip = row["vip"].toInt();
    // Only the value 2 marks a friend made in the game; any other number counts as a platform
    // friend.
    isPlatFriend = row["fri"].toInt() != IN_GAME_FRIEND;
    level = row["level"].toInt();
    win = row["win"].toInt();
    lose = row["lose"].toInt();
    hometown = row["ht"].toString();
    sex = row["sex"].toString();
    image = row["img"].toString();
    offLineDays = status == STATUS_OFF_LINE ? row["od"].toInt() : 0;
    // For any other status the table fields keep what they held before, so check `status` before
    // using them.
    if (status == STATUS_AT_PLAY)
        parseTable(row);
    title = row["title"].toString();
    isMobile = row["mobile"].toInt() == 1;
    sendChipLimit = Amount::of(row["sdchip"]);
    sendChipTimes = row["send"].toInt();
}

void FriendVO::parseTable(const Value& row) {
    tableName = row["tn"].toString();
    tid = row["tid"].toInt();
    ip = row["ip"].toString();
    port = row["port"].toInt();
    tableType = TableType(row["tab"].toInt());
    tableLevel = row["fld"].toInt();
    roomFlag = row["flag"].toInt();
    smallBlind = row["sb"].toLong();
}

// All three must hold: at play, at a cash table, and with a room flag that `RoomFlag` supports.
bool FriendVO::isSupportTable() const {
    return status == STATUS_AT_PLAY && tableType == CASH && RoomFlag::isSupportFlag(roomFlag);
}

} // namespace cardora
