/*
 * Writes the user's wishes at the table as packets for the room server. Each method puts its
 * fields in the order and widths that the packet calls for and sends it at once. None waits for an
 * answer or changes the table itself. Where a list is sent, its count goes ahead of it.
 */
#include "domain/room/AddFriendData.h"
#include "domain/room/ChatDataNew.h"
#include "domain/room/OperationRequestData.h"
#include "domain/room/RequestBuyInData.h"
#include "domain/room/SendChipsData.h"
#include "domain/room/SendGiftsData.h"
#include "framework/model/UserData.h"
#include "protocol/ServerCommand.h"
#include "protocol/room/RoomSocketDataProvider.h"
#include "protocol/wire/PacketWriter.h"

namespace cardora {

using namespace ServerCommand;

namespace {
// Stands in place of the receiver's uid in a chat line that is meant for the whole table.
constexpr int EVERYBODY = 0;
} // namespace

void RoomSocketDataProvider::requestLeave() {
    send(PacketWriter(CLI_CMD_RETURN));
    // Stopped so that a room that no longer answers is not taken for a lost link.
    _heartbeat.stop();
}

void RoomSocketDataProvider::requestBuyIn(const RequestBuyInData& buyIn) {
    send(PacketWriter(CLI_CMD_SITDOWN).writeInt8(buyIn.seatId).writeInt64(buyIn.buyinChips));
}

void RoomSocketDataProvider::requestAutoBuyIn() {
    send(PacketWriter(CLI_CMD_REQ_AUTOSIT));
}

void RoomSocketDataProvider::requestOperation(const OperationRequestData& operation) {
    send(PacketWriter(CLI_CMD_REQ_BET).writeInt8(operation.operationType).writeInt64(operation.betMoney));
}

void RoomSocketDataProvider::requestShowHandCard() {
    send(PacketWriter(CLI_CMD_REQ_SHOW_HAND_CARD));
}

void RoomSocketDataProvider::requestStand() {
    send(PacketWriter(CLI_CMD_STAND));
}

void RoomSocketDataProvider::requestNextStandup() {
    send(PacketWriter(CLI_CMD_NEXT_STAND));
}

void RoomSocketDataProvider::requestBackSeat() {
    send(PacketWriter(CLI_CMD_BACK_SEAT));
}

void RoomSocketDataProvider::requestSendMessage(const QString& text) {
    PacketWriter line(CLI_CMD_REQ_SEND_MSG_NEW);
    line.writeInt16(ChatDataNew::USER_TO_TABLE);
    // The sender goes first, then the receiver, both as a uid and a name, and the text last.
    line.writeInt32(userField("uid").toInt()).writeString(userField("nick").toString());
    line.writeInt32(EVERYBODY).writeString({});
    send(line.writeString(text));
}

void RoomSocketDataProvider::requestSendEmotion(int emotionId, int emotionType) {
    // The packet has the type first, the reverse of the parameters. Both are 32-bit numbers, so
    // swapping them would still compile and send.
    send(PacketWriter(CLI_CMD_REQ_SEND_EMOTION).writeInt32(emotionType).writeInt32(emotionId));
}

void RoomSocketDataProvider::requestSendGift(const SendGiftsData& gift) {
    PacketWriter packet(CLI_CMD_SEND_GIFT);
    // The last number tells how many pairs of seat and uid follow; its 8 bits leave room for at
    // most 255.
    packet.writeInt8(gift.sendSeatId).writeInt32(gift.giftId).writeInt8(int(gift.userArr.size()));
    for (const SendGiftsData::Receiver& receiver : gift.userArr)
        packet.writeInt8(receiver.seatId).writeInt32(receiver.seatUid);
    send(packet);
}

void RoomSocketDataProvider::requestSendChips(const SendChipsData& chips) {
    PacketWriter packet(CLI_CMD_REQ_SEND_CHIPS);
    // The amount stands between the two seats: sender, chips, receiver.
    send(packet.writeInt8(chips.senderSeatId).writeInt64(chips.sendChips).writeInt8(chips.recieverSeatId));
}

void RoomSocketDataProvider::requestSendDealer() {
    send(PacketWriter(CLI_CMD_SEND_DEALER_MONEY));
}

void RoomSocketDataProvider::requestAddFriend(const AddFriendData& request) {
    send(PacketWriter(CLI_CMD_ADD_FRIEND).writeInt8(request.sendSeatId).writeInt8(request.receiveSeatId));
}

void RoomSocketDataProvider::requestBuyNextLotto(qint64 amount) {
    send(PacketWriter(CLI_CMD_BUY_NEXT_LOTTO).writeInt64(amount));
}

void RoomSocketDataProvider::requestAutoBuyLotto(qint64 amount) {
    send(PacketWriter(CLI_CMD_AUTO_BUY_LOTTO).writeInt64(amount));
}

void RoomSocketDataProvider::requestDelayAutoBuyLotto(qint64 amount) {
    // Has the same body as the two purchases above, so only the id sets it apart.
    send(PacketWriter(CLI_CMD_DELAY_AUTO_BUY_LOTTO).writeInt64(amount));
}

void RoomSocketDataProvider::requestCancelAutoBuyLotto() {
    send(PacketWriter(CLI_CMD_CANCEL_AUTO_BUY_LOTTO));
}

} // namespace cardora
