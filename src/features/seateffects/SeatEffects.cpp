/*
 * Takes the table's messages as references that may be null, drops the null ones and hands the
 * rest to the effect in charge. It keeps no state of its own; cleanUp passes on to the gifts and
 * the chat bubbles.
 */
#include "features/seateffects/SeatEffects.h"

#include "features/seateffects/ChatEffect.h"
#include "features/seateffects/EmoteEffect.h"
#include "features/seateffects/FriendRequestEffect.h"
#include "features/seateffects/GiftEffects.h"
#include "features/seateffects/PropEffect.h"

namespace cardora {

void SeatEffects::playExpression(const Ref<ExpressionData>& emote) {
    if (emote)
        EmoteEffect::play(*emote);
}

void SeatEffects::sendGift(const Ref<SendGiftsData>& gift) {
    if (gift)
        GiftEffects::instance().sendGift(*gift);
}

void SeatEffects::startHddj(const Ref<HddjData>& thrown) {
    if (thrown)
        PropEffect::play(*thrown);
}

void SeatEffects::startAddFriend(const Ref<AddFriendData>& request) {
    if (request)
        FriendRequestEffect::play(*request);
}

void SeatEffects::startSendChip(const Ref<SendChipsData>& gift) {
    if (gift)
        GiftEffects::instance().sendChips(*gift);
}

void SeatEffects::chatBubble(const std::variant<Ref<ChatData>, Ref<ChatDataNew>>& message) {
    // A generic lambda, so that one null check serves both kinds of chat message and the matching
    // ChatEffect::play is chosen at compile time.
    const auto play = [](const auto& line) {
        if (line)
            ChatEffect::play(*line);
    };
    std::visit(play, message);
}

void SeatEffects::cleanUp() {
    GiftEffects::instance().cleanUp();
    ChatEffect::silenceAll();
}

} // namespace cardora
