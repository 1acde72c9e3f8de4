/*
 * Decodes the table's state: the snapshot that answers a login, and the packets that later change
 * its seats, owner or server. The snapshot comes through loginRoomSucc, which the socket's
 * provider calls directly; the other commands go through handle. Each snapshot helper reads one
 * stretch of the same packet and leaves the reader where the next begins, so they work only in the
 * order in which loginRoomSucc calls them. Results go to the model or out as events.
 */
#include "protocol/room/TableMessages.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/LeaveSeatData.h"
#include "domain/room/OwnSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"

namespace cardora {

using namespace ServerCommand;

namespace {

// Has to run before readRunningHand, which derives the number of board cards from the gameStatus
// read here.
void readRules(PacketReader& packet, LoginSuccData& table) {
    table.smallBlind = packet.readChips();
    table.minBuyIn = packet.readChips();
    table.maxBuyIn = packet.readChips();
    table.tableName = packet.readString();
    table.roomType = LoginSuccData::RoomType{packet.readInt32()};
    table.tableLevel = LoginSuccData::Level{packet.readInt32()};
    table.userChips = packet.readChips();
    table.betInExpire = packet.readInt32();
    table.gameStatus = LoginSuccData::GameState{packet.readInt8()};
    table.maxSeatCount = packet.readInt8();
}

// The packet gives no count of board cards, so it is derived from the round. From flop to river it
// is the state's number plus one: a round numbered 3 has 4 cards. Renumbering the states would
// misplace every field read after the board.
int boardSize(LoginSuccData::GameState state) {
    const bool hasBoard =
        state >= LoginSuccData::GAME_STATE_FLOP_ROUND && state <= LoginSuccData::GAME_STATE_RIVER_ROUND;
    return hasBoard ? state + 1 : 0;
}

void readRunningHand(PacketReader& packet, LoginSuccData& table) {
    table.roundCount = packet.readUInt32();
    table.dealerSeatId = packet.readSeat();
    const int chipsPotsCount = packet.readInt8();
    table.chipsPots = packet.readList(chipsPotsCount, &PacketReader::readChips);

    // The table starts as a copy of the earlier record, whose cards would otherwise remain in the
    // places that this board does not fill.
    table.publicCards = {};
    for (int i = 0; i < boardSize(table.gameStatus); ++i)
        table.publicCards[i] = packet.readCard();

    table.betInSeatId = packet.readSeat();
    // The three amounts are sent only while a seat is due to bet. Reading them without one would
    // eat 24 bytes of the player list; when skipped, they keep the copy's values and carry no
    // meaning.
    if (table.betInSeatId != Seats::NONE) {
        table.callNeedChips = packet.readChips();
        table.minRaiseChips = packet.readChips();
        table.maxRaiseChips = packet.readChips();
    }
}

/// The fields with which a snapshot's seat and a sit-down go on alike.
void readProfile(PacketReader& packet, TableUserData& player) {
    player.photoUrl = packet.readString();
    player.winRound = packet.readInt32();
    player.loseRound = packet.readInt32();
    player.currentPlace = packet.readString();
    player.homeTown = packet.readString();
    player.giftId = packet.readInt32();
    player.seatChips = packet.readChips();
}

Ref<TableUserData> readSeatedPlayer(PacketReader& packet) {
    auto player = make<TableUserData>();
    player->seatId = packet.readSeat();
    player->uid = packet.readInt32();
    player->totalChips = packet.readChips();
    player->exp = packet.readInt32();
    player->vip = packet.readInt8();
    player->name = packet.readString();
    player->gender = packet.readString();
    readProfile(packet, *player);
    player->betInChips = packet.readChips();
    player->operationStatus = TableUserData::Status{packet.readInt8()};
    return player;
}

void readFlags(PacketReader& packet, LoginSuccData& table) {
    // Four bytes for each seat number, taken or not, so the list is indexed by seat and not by the
    // player's place in playerList. Seats::NONE, which readSeat lets through, has no entry.
    const auto platFlags = packet.readList(Seats::COUNT, &PacketReader::readInt32);
    for (const auto& player : table.playerList) {
        if (Seats::isSeat(player->seatId))
            player->platFlag = platFlags[player->seatId];
    }
    table.tableFlag = packet.readInt32();
}

void broadcastLeaveSeat(PacketReader& packet) {
    const LeaveSeatData away{.seatId = packet.readSeat(), .time = packet.readInt32()};
    model().setData(ModelKeys::ROOM_LEAVE_SEAT_DATA, make<LeaveSeatData>(away));
}

void showNotice(const char* textId) {
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, Localization::getText(textId));
}

// The notice is for the others: a client whose own uid is in the packet shows nothing.
void ownerLeft(PacketReader& packet) {
    if (packet.readInt32() != userField("uid").toInt())
        showNotice("ROOM.ONWER_CLOSE_ROOM_NOTICE");
}

} // namespace

void TableMessages::handle(PacketReader& packet) {
    switch (packet.command()) {
    case SVR_CMD_EXTRA_LOGIN_INFO: return extraLoginInfo(packet);
    case SVR_BCCMD_SITDOWN: return broadcastSitdown(packet);
    case SVR_CMD_SITEDOWN_FAIL:
        return context().dispatchEventWith(CommandEventNames::ROOM_SIT_FAIL_DATA, int(packet.readUInt16()));
    case SVR_BCCMD_STAND: return broadcastStand(packet);
    case SVR_BCCMD_LEAVE_SEAT: return broadcastLeaveSeat(packet);
    case SVR_BCCMD_TABLE_OWNER: return model().setData(ModelKeys::PRIVATE_ROOM_OWNER, packet.readInt32());
    case SERVER_CMD_BROADCAST_OWNER_LEAVE: return ownerLeft(packet);
    case SVR_BCCMD_KITOUT: return showNotice("ROOM.ONWER_KICK_SUCCESS_NOTICE");
    case SERVER_CMD_LOGOUT: return context().dispatchEventWith(CommandEventNames::ROOM_USER_KICK_OUT);
    case SVR_BCCMD_SVR_SWITCH: return context().dispatchEventWith(UIEventNames::ROOM_SERVER_SWITCH);
    case SVR_BCCMD_SVR_STOP: return context().dispatchEventWith(UIEventNames::ROOM_SERVER_STOP);
    }
}

void TableMessages::loginRoomSucc(PacketReader& packet) {
    // Filled as a local value and published only when whole, so a malformed packet throws and
    // leaves the published snapshot as it was.
    LoginSuccData table = _snapshot.copy();
    readRules(packet, table);
    readRunningHand(packet, table);
    const int playerCount = packet.readInt8();
    table.playerList = packet.readList(playerCount, readSeatedPlayer);
    table.handCardFlag = packet.readInt8() == 1;
    if (table.handCardFlag)
        table.handCard = packet.readCards<2>();
    // The flags are an optional tail: reading them from a packet that ends here would throw.
    if (packet.bytesLeft() > 0)
        readFlags(packet, table);
    _snapshot.publish(ModelKeys::ROOM_LOGIN_SUCC_DATA, std::move(table));
}

void TableMessages::extraLoginInfo(PacketReader& packet) {
    const ExtraLoginInfoData info{
        .currentDealer = packet.readInt32(),
        .userDealer = packet.readInt32(),
        .setDealer = packet.readInt32(),
        .dealerName = packet.readString(),
        .dealerCharge = packet.readChips(),
        .autoBuyLotto = packet.readInt32(),
        .buyNextLotto = packet.readInt32(),
        .lottoPrice = Amount(packet.readChips()),
        .royalFlushScale = packet.readInt8(),
        .straightFlushScale = packet.readInt8(),
        .fourKindScale = packet.readInt8(),
    };
    _extraInfo.publish(ModelKeys::ROOM_EXTRA_LOGIN_INFO, info);
}

void TableMessages::broadcastSitdown(PacketReader& packet) {
    UserSitDownData player;
    player.seatId = packet.readSeat();
    player.uid = packet.readInt32();
    player.name = packet.readString();
    player.gender = packet.readString();
    player.totalChips = packet.readChips();
    player.exp = packet.readInt32();
    player.vip = packet.readInt8();
    // The fields before this point come in another order than in readSeatedPlayer, so only the
    // rest can share a reader.
    readProfile(packet, player);
    _sitDown.publish(ModelKeys::ROOM_USER_SIT_DOWN_DATA, std::move(player));
}

void TableMessages::broadcastStand(PacketReader& packet) {
    const UserStandUpData standUp{.seatId = packet.readSeat(), .userChips = packet.readChips()};
    // The player's own stand-up also carries the server's figure for their money, which is taken
    // over before the record is published. Somebody else's leaves that money alone.
    if (const auto user = userData(); user && isOwnSeat(standUp.seatId))
        user->takeServersMoney(standUp.userChips);
    _standUp.publish(ModelKeys::ROOM_USER_STAND_UP_DATA, standUp);
}

} // namespace cardora
