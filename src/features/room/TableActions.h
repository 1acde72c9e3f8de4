#pragma once

#include "domain/Card.h"
#include "platform/core/Owner.h"

#include <vector>

namespace cardora {

class RoomSocketDataProvider;
class SlotSocketDataProvider;
struct RequestBuyInData;
struct TableGift;

/// Turns what the player does at a table into requests on the room and slot links.
class TableActions : public Owner {
public:
    TableActions(RoomSocketDataProvider& room, SlotSocketDataProvider& slot);

private:
    void buyIn(const RequestBuyInData& request);
    void sendEmotion(int emotionId);
    void sendGift(const TableGift& gift);
    void calculateOdds(const std::vector<Card>& cards);

    RoomSocketDataProvider& _room;
    SlotSocketDataProvider& _slot;
};

} // namespace cardora
