/*
 * Hands the table's social messages from SeatManager to the effects that play them. Emotes, props,
 * friend requests and chat each go to a play function, while gifts and chips share the one
 * GiftEffects instance. A null message is dropped here, as the effects receive the data itself.
 */
#include "features/table/effects/ChatEffect.h"
#include "features/table/effects/EmoteEffect.h"
#include "features/table/effects/FriendRequestEffect.h"
#include "features/table/effects/GiftEffects.h"
#include "features/table/effects/PropEffect.h"
#include "features/tabletop/seats/SeatManager.h"

namespace cardora {

void SeatManager::playExpression(const Ref<ExpressionData>& emote) {
    if (emote)
        EmoteEffect::play(*emote);
}

void SeatManager::sendGift(const Ref<SendGiftsData>& gift) {
    if (gift)
        GiftEffects::instance().sendGift(*gift);
}

void SeatManager::startHddj(const Ref<HddjData>& thrown) {
    if (thrown)
        PropEffect::play(*thrown);
}

void SeatManager::startAddFriend(const Ref<AddFriendData>& request) {
    if (request)
        FriendRequestEffect::play(*request);
}

void SeatManager::startSendChip(const Ref<SendChipsData>& gift) {
    if (gift)
        GiftEffects::instance().sendChips(*gift);
}

void SeatManager::chatBubble(const std::variant<Ref<ChatData>, Ref<ChatDataNew>>& message) {
    // Serves both kinds of chat message, so ChatEffect::play must accept either.
    const auto play = [](const auto& line) {
        if (line)
            ChatEffect::play(*line);
    };
    std::visit(play, message);
}

} // namespace cardora
