/*
 * Listens on the event bus for what the player does at a table and sends the matching request on
 * the room or the slot link. The constructor does the wiring: events that need no extra work are
 * bound straight to a method of a link, while four pass through a handler here that checks,
 * completes or reshapes the data first. No state is kept between events beyond the references to
 * the two links.
 */
#include "features/room/TableActions.h"

#include "domain/Card.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftRequests.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "domain/room/SendGiftsData.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/service/ICookieService.h"
#include "protocol/SlotSocketDataProvider.h"
#include "protocol/room/RoomSocketDataProvider.h"
#include "util/TableLimit.h"

#include <algorithm>

namespace cardora {

namespace {

// Cards that a broken packet left missing or twice have no odds, and the slot server drops a link that asks.
bool isAHand(std::vector<Card> cards) {
    // The cards are taken by value, so sorting leaves the caller's order alone. It brings equal
    // cards next to each other, which is the only place adjacent_find looks.
    std::ranges::sort(cards);
    // all_of is true for an empty range, so emptiness needs its own test. Cards A, B, A sort to A,
    // A, B; the pair is found and the hand is refused.
    return !cards.empty() && std::ranges::all_of(cards, &Cards::isValid) &&
           std::ranges::adjacent_find(cards) == cards.end();
}

} // namespace

TableActions::TableActions(RoomSocketDataProvider& room, SlotSocketDataProvider& slot)
    : _room(room), _slot(slot) {
    using namespace CommandEventNames;
    using Room = RoomSocketDataProvider;
    FrameworkContext& bus = context();

    // The links are bound into listeners by address here, so both have to stay alive for as long
    // as these listeners do.
    bus.addEventListener(USER_BUY_IN, {this, &TableActions::buyIn});
    bus.addEventListener(PLAY_CARD_OPERATION, {&room, &Room::requestOperation});
    bus.addEventListener(ROOM_SHOW_HAND_CARD, {&room, &Room::requestShowHandCard});
    bus.addEventListener(USER_STAND_UP, {&room, &Room::requestStand});
    bus.addEventListener(REQUEST_NEXT_STAND_UP, {&room, &Room::requestNextStandup});
    bus.addEventListener(ROOM_REQUEST_BACK_SEAT, {&room, &Room::requestBackSeat});
    bus.addEventListener(LEAVE_GAME_ROOM, {&room, &Room::requestLeave});

    bus.addEventListener(ROOM_CHAT_SEND_EXPRESSION, {this, &TableActions::sendEmotion});
    bus.addEventListener(GIFT_NOTIFY_GIFT_FOR_TABLE, {this, &TableActions::sendGift});
    bus.addEventListener(ROOM_BROADCAST_SEND_CHIP, {&room, &Room::requestSendChips});
    bus.addEventListener(ROOM_BROADCAST_SEND_DEALER_CHIP, {&room, &Room::requestSendDealer});
    bus.addEventListener(ROOM_BROADCAST_ADD_FRIEND, {&room, &Room::requestAddFriend});

    bus.addEventListener(USER_PLAY_SLOT, {&slot, &SlotSocketDataProvider::requestPlaySlot});
    bus.addEventListener(USER_CALCULATE_POKER, {this, &TableActions::calculateOdds});
}

void TableActions::buyIn(const RequestBuyInData& request) {
    // Without login data for a table there is no level or type to check, and the request goes out
    // unchecked. A failed check returns before both requests, so it does not ask for the automatic
    // buy-in either.
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    if (table && !TableLimit::checkSitDown(table->tableLevel, table->roomType))
        return;
    _room.requestBuyIn(request);
    if (cookieService().readBoolean(CookieKeys::AUTO_BUY_IN, true))
        _room.requestAutoBuyIn();
}

void TableActions::sendEmotion(int emotionId) {
    _room.requestSendEmotion(emotionId, RoomSocketDataProvider::EMOTION_TYPE);
}

void TableActions::sendGift(const TableGift& gift) {
    SendGiftsData request{.sendSeatId = ownSeatId(), .giftId = gift.giftId};
    // The two lists are paired by index up to the end of the shorter one: three seats and two
    // users give two receivers, and no index runs past either list.
    for (std::size_t i = 0; i < std::min(gift.seatIds.size(), gift.userIds.size()); ++i)
        request.userArr.push_back({gift.seatIds[i], gift.userIds[i]});
    _room.requestSendGift(request);
}

void TableActions::calculateOdds(const std::vector<Card>& cards) {
    if (isAHand(cards))
        _slot.requestCalculate(cards);
}

} // namespace cardora
