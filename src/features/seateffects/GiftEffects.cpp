/*
 * Shows what one seat gives to others and books the chips that go with it. sendGift and sendChips
 * look the seats up by id and pass over those that are not found. Chips for another player leave
 * the sender's stack at once and reach the receiver's by a delayed credit, while a tip comes off
 * the sender's total and is counted when its flight ends. The counts are kept by seat in the one
 * shared instance until cleanUp clears them.
 */
#include "features/seateffects/GiftEffects.h"

#include "domain/Amount.h"
#include "domain/AppState.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/Dealer.h"
#include "domain/room/SendChipsData.h"
#include "domain/room/SendGiftsData.h"
#include "features/players/SendChipSprite.h"
#include "features/seateffects/EffectPlaces.h"
#include "features/seateffects/TaskCounting.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/chips/SeatCredits.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/support/Singleton.h"
#include "platform/motion/Tween.h"
#include "protocol/BalanceCheck.h"
#include "util/Utils.h"
#include "util/sound/VoiceIds.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace {

constexpr auto TAKE_OFF = 500ms;
constexpr auto FLIGHT = 1.5s;
constexpr auto LIFETIME = 3s;
constexpr double TIP_ABOVE_TOP_BETS = 72;
constexpr int TIPS_PER_THANKS = 5;

bool isPlayer(int uid) {
    return userData() && userData()->uid() == uid;
}

Tween flyChips(qint64 chips, const UserSeat& sender, QPointF end) {
    const auto sprite = make<SendChipSprite>(chips);
    sprite->setPosition(EffectPlaces::seat(sender.seatId())->center());
    // Take-off and flight together last 2 s of the 3 s for which the sprite is shown, so the chips
    // rest for a second where they land.
    AnimationManager::showFor(sprite, LIFETIME);
    return tween(sprite, FLIGHT).delay(TAKE_OFF).moveTo(end).ease(Ease::CubicInOut);
}

} // namespace

GiftEffects& GiftEffects::instance() {
    return Singleton::getInstance<GiftEffects>();
}

void GiftEffects::sendGift(const SendGiftsData& gift) {
    if (countsForTheTasks(gift.sendSeatId))
        TaskReporter::instance().reportSendTableGifts();
    for (const auto& receiver : gift.userArr) {
        const auto seat = SeatManager::getUserSeat(receiver.seatId);
        // The seat may have been left or taken by another since the gift was sent, so it wears the
        // gift only while the uid named in the message still sits there.
        if (seat && !seat->isEmpty() && seat->seatData()->uid == receiver.seatUid)
            seat->addGift(gift.giftId, gift.sendSeatId);
        // The sound goes by uid alone and plays even when the seat check above has failed.
        if (isPlayer(receiver.seatUid))
            VoiceManager::play(VoiceIds::RECEIVE_GIFT_FROM_USER);
    }
}

void GiftEffects::sendChips(const SendChipsData& gift) {
    const auto sender = SeatManager::getUserSeat(gift.senderSeatId);
    if (!sender)
        return;
    // The dealer's id is tested before the lookup, because the dealer is paid by another path than
    // a player's seat.
    if (gift.recieverSeatId == Seats::DEALER)
        tipDealer(*sender, gift.sendChips);
    else if (const auto receiver = SeatManager::getUserSeat(gift.recieverSeatId))
        giveChips(*sender, *receiver, gift.sendChips);
}

void GiftEffects::cleanUp() {
    dropCallbacks();
    _userSendChipArray = {};
}

void GiftEffects::giveChips(UserSeat& sender, UserSeat& receiver, qint64 chips) {
    // In the tutorial the sender's stack, the sound and the top tip are left out, but the chips
    // still fly and the receiver is still credited.
    if (!isTutoriaRunning()) {
        sender.setSeatChips(sender.seatData()->seatChips - chips);
        if (isPlayer(receiver.seatData()->uid))
            VoiceManager::play(VoiceIds::RECEIVE_CHIPS_FROM_USER);
        if (isPlayer(sender.seatData()->uid))
            Utils::showTopTip(
                Localization::getText("ROOM.SEND_CHIPS_GIVEN", Amount(chips), receiver.seatData()->name));
    }
    // Without a flight there is nothing to wait for, so the receiver gets the chips at once: a
    // stack of 1000 given 200 becomes 1200.
    if (isAppDeactivated()) {
        receiver.setSeatChips(receiver.seatData()->seatChips + chips);
        return;
    }
    flyChips(chips, sender, EffectPlaces::seat(receiver.seatId())->center());
    SeatCredits::instance().creditLater(receiver, chips, LIFETIME);
}

void GiftEffects::tipDealer(UserSeat& sender, qint64 chips) {
    // The player's own balance is the servers' figure after it: what they charged, and what else they moved
    // meanwhile.
    if (!isTutoriaRunning()) {
        sender.seatData()->totalChips -= chips;
        if (sender.isSelf() && userData())
            askForBalanceAgain();
    }
    const QPointF tray{stageWidth() / 2,
                       SeatManager::chipPositionV().back().y() - layoutScale(TIP_ABOVE_TOP_BETS)};
    // The callback belongs to this object, which lets cleanUp drop it in mid-flight. It holds the
    // sender by reference, so cleanUp has to come before the seats are destroyed.
    flyChips(chips, sender, tray).then({this, [this, &sender] { countTip(sender); }});
}

void GiftEffects::countTip(const UserSeat& sender) {
    // The seat id is the array index and must lie from 0 to below Seats::COUNT. The dealer answers
    // a seat's tips number 1, 5, 10, 15 and so on.
    const int tips = ++_userSendChipArray[sender.seatId()];
    if (tips != 1 && tips % TIPS_PER_THANKS != 0)
        return;
    const TableUserData& tipper = *sender.seatData();
    context().dispatchEventWith(UIEventNames::SHOW_DEALER_ACTION,
                                {.seatId = sender.seatId(), .userName = tipper.name, .seatUid = tipper.uid});
}

} // namespace cardora
