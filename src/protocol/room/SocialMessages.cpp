/*
 * Turns the table's social packets, such as chat, gifts, chips and thrown props, into records
 * published in the model or into events. handle picks a method by command, and that method reads
 * its fields in wire order before it publishes. Reads are sequential, so a field that nobody uses
 * still has to be consumed, and a body that ends too soon throws before anything is published.
 */
#include "protocol/room/SocialMessages.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/OwnSeat.h"
#include "framework/FrameworkContext.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"

namespace cardora {

using namespace ServerCommand;

namespace {

constexpr QLatin1StringView SHIELD_MARKER{"%shieldingChat%"};

// Cuts out the first marker only and keeps the text on both sides: "ab%shieldingChat%cd" becomes
// "abcd".
QString readChatText(PacketReader& packet) {
    QString text = packet.readString();
    if (const qsizetype marker = text.indexOf(SHIELD_MARKER); marker >= 0)
        text.remove(marker, SHIELD_MARKER.size());
    return text;
}

// Braced initialisers are evaluated from left to right, so the seat's byte is read before the four
// of the uid. The same holds for the records below: the order of their fields is the order on the
// wire.
SendGiftsData::Receiver readGiftReceiver(PacketReader& packet) {
    return {.seatId = packet.readSeat(), .seatUid = packet.readInt32()};
}

} // namespace

void SocialMessages::handle(PacketReader& packet) {
    switch (packet.command()) {
    case SVR_BCCMD_CHATMSG: return broadcastChatMsg(packet);
    case SVR_BCCMD_CHATMSG_NEW: return broadcastChatMsgNew(packet);
    case SVR_BCCMD_EMOTION: return broadcastEmotion(packet);
    case SVR_BCCMD_SEND_GIFT: return broadcastSendGift(packet);
    case SVR_BCCMD_SEND_CHIPS: return broadcastSendChips(packet);
    case SVR_CMD_SEND_CHIPS_FAIL:
        return context().dispatchEventWith(CommandEventNames::ROOM_SEND_CHIPS_FAIL, int(packet.readUInt16()));
    case SVR_CMD_SEND_DEALER_CHIP_SUCC: return broadcastSendDealerChips(packet);
    case SVR_CMD_SEND_DEALER_CHIP_FAIL:
        return context().dispatchEventWith(CommandEventNames::SEND_DEALER_CHIP_FAIL);
    case SVR_BCCMD_SEND_HD: return broadcastSendHD(packet);
    case SVR_BCCMD_ADD_FRIEND: return broadcastAddFriend(packet);
    }
}

void SocialMessages::broadcastChatMsg(PacketReader& packet) {
    const ChatData line{
        .seatId = packet.readSeat(),
        .senderName = packet.readString(),
        .message = readChatText(packet),
    };
    _chat.publish(ModelKeys::ROOM_CHAT_DATA, line);
}

void SocialMessages::broadcastChatMsgNew(PacketReader& packet) {
    const ChatDataNew line{
        .messageType = packet.readInt16(),
        .senderTid = packet.readInt32(),
        .receiverTid = packet.readInt32(),
        .senderUid = packet.readInt32(),
        .senderName = packet.readString(),
        .receiverUid = packet.readInt32(),
        .receiverName = packet.readString(),
        .message = readChatText(packet),
    };
    // Other message types are decoded and dropped. This record goes out under the same key as that
    // of broadcastChatMsg, so whoever reads ROOM_CHAT_DATA has to expect both types.
    if (line.messageType == ChatDataNew::USER_TO_TABLE)
        _chatNew.publish(ModelKeys::ROOM_CHAT_DATA, line);
}

void SocialMessages::broadcastEmotion(PacketReader& packet) {
    const ExpressionData expression{
        .seatId = packet.readSeat(),
        .expressionType = packet.readInt32(),
        .expressionId = packet.readInt32(),
        .minusMoney = packet.readChips(),
        .totalMoney = packet.readChips(),
    };
    _expression.publish(ModelKeys::ROOM_EXPRESSION_DATA, expression);
}

void SocialMessages::broadcastSendGift(PacketReader& packet) {
    SendGiftsData gift{.sendSeatId = packet.readSeat(), .giftId = packet.readInt32()};
    // The count stands on the wire before the receivers and is not kept. A receiver takes 5 bytes,
    // so a gift to three players carries 15 bytes of them.
    const int count = packet.readInt8();
    gift.userArr = packet.readList(count, readGiftReceiver);
    _gift.publish(ModelKeys::ROOM_SEND_GIFT_DATA, std::move(gift));
}

void SocialMessages::broadcastSendChips(PacketReader& packet) {
    const SendChipsData given{
        .senderSeatId = packet.readSeat(),
        .sendChips = packet.readChips(),
        .recieverSeatId = packet.readSeatOrDealer(),
    };
    _chips.publish(ModelKeys::ROOM_SEND_CHIPS_DATA, given);
}

void SocialMessages::broadcastSendDealerChips(PacketReader& packet) {
    SendChipsData tip{.senderSeatId = packet.readSeat()};
    // These eight bytes are not used but must be read past, or they would be taken for the chips.
    // The tip then shares its record and key with broadcastSendChips.
    packet.readInt64();
    tip.sendChips = packet.readChips();
    tip.recieverSeatId = packet.readSeatOrDealer();
    _chips.publish(ModelKeys::ROOM_SEND_CHIPS_DATA, tip);
}

// Tells a sign of life from a thrown prop. BIG_HDDJ_ID is tested first, so it raises its event
// even when the packet names the player's own seat.
void SocialMessages::broadcastSendHD(PacketReader& packet) {
    const HddjData prop{
        .sendSeatId = packet.readSeat(),
        .hddjId = packet.readInt32(),
        .receiveSeatId = packet.readSeatOrDealer(),
        .uid = packet.readInt32(),
    };
    // The player's own throw has been shown already, by the control that threw it.
    if (prop.hddjId == BIG_HDDJ_ID)
        context().dispatchEventWith(CommandEventNames::ROOM_SOCKET_CONNECTED_DETERMINED);
    else if (!isOwnSeat(prop.sendSeatId))
        _prop.publish(ModelKeys::ROOM_HDDJ_DATA, prop);
}

void SocialMessages::broadcastAddFriend(PacketReader& packet) {
    const AddFriendData request{.sendSeatId = packet.readSeat(), .receiveSeatId = packet.readSeat()};
    _friendRequest.publish(ModelKeys::ROOM_ADD_FRIEND_DATA, request);
}

} // namespace cardora
