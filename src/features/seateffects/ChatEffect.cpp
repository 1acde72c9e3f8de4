/*
 * Shows a chat line as a bubble at the speaker's seat and plays a voice for it. The two play()
 * overloads differ in how they find the seat, by seat id or by the sender's uid among the seated
 * players; both then go through say(). The bubbles on show are remembered by seat, so that a new
 * line can replace the old one and silenceAll() can remove them all.
 */
#include "features/seateffects/ChatEffect.h"

#include "domain/AppState.h"
#include "domain/room/ChatData.h"
#include "domain/room/ChatDataNew.h"
#include "domain/room/Seats.h"
#include "features/chat/ChatBubble.h"
#include "features/seateffects/EffectPlaces.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "util/sound/VoiceIds.h"
#include "util/sound/VoiceManager.h"

#include <algorithm>
#include <array>

namespace cardora {

namespace {

constexpr auto LIFETIME = 5s;

/// The seats on the right speak towards the left.
constexpr int FIRST_RIGHT_SLOT = 1;
constexpr int LAST_RIGHT_SLOT = 3;
constexpr QPointF RIGHT_BUBBLE_OFFSET{-90, -8};
constexpr QPointF LEFT_BUBBLE_OFFSET{46, -8};

/// By seat id.
std::array<WeakRef<ChatBubble>, Seats::COUNT>& bubbles() {
    // The references are weak, so a bubble that has already gone leaves an empty entry that
    // silence() passes over.
    static std::array<WeakRef<ChatBubble>, Seats::COUNT> shown;
    return shown;
}

void silence(WeakRef<ChatBubble>& bubble) {
    // The entry is emptied before the bubble is disposed of, so it never refers to a disposed one.
    if (const auto shown = std::exchange(bubble, {}).lock())
        shown->dispose();
}

void showBubble(const UserSeat& seat, const QString& message) {
    const bool isOnRight = seat.positionId() >= FIRST_RIGHT_SLOT && seat.positionId() <= LAST_RIGHT_SLOT;
    const auto bubble =
        make<ChatBubble>(isOnRight ? ChatBubble::RIGHT_FRAME : ChatBubble::LEFT_FRAME, message);
    // The place is read without a check, so the seat has to be one that SeatManager finds by its
    // id.
    bubble->setPosition(EffectPlaces::seat(seat.seatId())->topLeft() +
                        layoutScale(isOnRight ? RIGHT_BUBBLE_OFFSET : LEFT_BUBBLE_OFFSET));
    // The speaker's earlier bubble would cover this one.
    WeakRef<ChatBubble>& atSeat = bubbles()[seat.seatId()];
    silence(atSeat);
    AnimationManager::showFor(bubble, LIFETIME);
    atSeat = bubble;
}

void speakPhrase(const UserSeat& seat, const QString& message) {
    using Speaker = VoiceManager::Speaker;
    // A phrase is recognised by its exact text in the current localization; for other text the
    // index is -1.
    const int phrase = int(Localization::getStringArray("ROOM.PHRASE_ARRAY").indexOf(message));
    VoiceManager::play(VoiceIds::phrase(phrase),
                       seat.seatData()->gender == "m" ? Speaker::Male : Speaker::Female);
}

void say(const Ref<UserSeat>& seat, const QString& message) {
    // With the app deactivated a line is dropped, not kept for later: neither bubble nor voice
    // follows.
    if (!seat || isAppDeactivated())
        return;
    showBubble(*seat, message);
    speakPhrase(*seat, message);
}

} // namespace

void ChatEffect::play(const ChatData& line) {
    say(SeatManager::getUserSeat(line.seatId), line.message);
}

void ChatEffect::silenceAll() {
    for (auto& bubble : bubbles())
        silence(bubble);
}

void ChatEffect::play(const ChatDataNew& line) {
    const auto& seats = SeatManager::sitDownSeatV();
    const auto isSpeaker = [&line](const auto& seat) { return seat->seatData()->uid == line.senderUid; };
    // A sender who is not among the seated players has no place for a bubble, so the line is
    // passed over.
    if (const auto speaker = std::ranges::find_if(seats, isSpeaker); speaker != seats.end())
        say(*speaker, line.message);
}

} // namespace cardora
