#pragma once

#include "platform/core/Ref.h"

#include <variant>

namespace cardora {

struct AddFriendData;
struct ChatData;
struct ChatDataNew;
struct ExpressionData;
struct HddjData;
struct SendChipsData;
struct SendGiftsData;

/// What passes between the seats: emotes, gifts, thrown props, friend requests, chips and chat bubbles. The
/// table watches the room's keys with these while it is shown.
class SeatEffects {
public:
    static void playExpression(const Ref<ExpressionData>& emote);
    static void sendGift(const Ref<SendGiftsData>& gift);
    static void startHddj(const Ref<HddjData>& thrown);
    static void startAddFriend(const Ref<AddFriendData>& request);
    static void startSendChip(const Ref<SendChipsData>& gift);
    static void chatBubble(const std::variant<Ref<ChatData>, Ref<ChatDataNew>>& message);

    /// With the seats: drops the tips on their way and silences the bubbles.
    static void cleanUp();
};

} // namespace cardora
