#pragma once

#include "domain/room/AddFriendData.h"
#include "domain/room/ChatData.h"
#include "domain/room/ChatDataNew.h"
#include "domain/room/ExpressionData.h"
#include "domain/room/HddjData.h"
#include "domain/room/SendChipsData.h"
#include "domain/room/SendGiftsData.h"
#include "protocol/SharedRecord.h"

namespace cardora {

class PacketReader;

/// Decodes what the players at a table say and give to each other.
class SocialMessages {
public:
    /// Not a prop: the server sends it to show that the link is alive.
    static constexpr int BIG_HDDJ_ID = 100000;

    /// Ignores the commands that are not its own.
    void handle(PacketReader& packet);

private:
    void broadcastChatMsg(PacketReader& packet);
    void broadcastChatMsgNew(PacketReader& packet);
    void broadcastEmotion(PacketReader& packet);
    void broadcastSendGift(PacketReader& packet);
    void broadcastSendChips(PacketReader& packet);
    void broadcastSendDealerChips(PacketReader& packet);
    void broadcastSendHD(PacketReader& packet);
    void broadcastAddFriend(PacketReader& packet);

    SharedRecord<ChatData> _chat;
    SharedRecord<ChatDataNew> _chatNew;
    SharedRecord<ExpressionData> _expression;
    SharedRecord<SendGiftsData> _gift;
    SharedRecord<SendChipsData> _chips;
    SharedRecord<HddjData> _prop;
    SharedRecord<AddFriendData> _friendRequest;
};

} // namespace cardora
