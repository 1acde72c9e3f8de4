/*
 * Walks through the pots of a finished hand by timer. Each round fades the cards, pays the winners
 * found at the table, names a winning hand and schedules the next round. `_dealPoolId` stays on
 * the current pot until the round's end, which the helpers rely on. The timers set here end with
 * the payout, but a credit handed to `SeatCredits` lives on without it.
 */
#include "features/tabletop/chips/PotPayout.h"

#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/ChipFlight.h"
#include "features/tabletop/chips/ChipLayer.h"
#include "features/tabletop/chips/OwnWin.h"
#include "features/tabletop/chips/SeatCredits.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/localization/Localization.h"
#include "framework/task/LoginTime.h"
#include "util/sound/SoundManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto SEAT_WIN_TIME = 1800ms;
constexpr auto HAND_NAME_TIME = 1900ms;

void highlightCards(const UserSeat& seat, const GameOverData::Winner& winner) {
    for (Card card : winner.cards) {
        PublicCardManager::hightLightPublicCard(card);
        seat.handCard()->hightLightHandCard(card);
    }
}

} // namespace

PotPayout::PotPayout(ChipLayer& layer, std::vector<GameOverData::Pot> pots, ChipManager::HandOutcome outcome)
    : _layer(layer), _potsInfo(std::move(pots)), _outcome(std::move(outcome)) {}

// Also called by its own timer, so the outcome is asked anew each round; otherwise a late round
// would fade the cards of the next hand.
void PotPayout::startSplit() {
    if (_dealPoolId >= std::ssize(_potsInfo) || !_outcome.handledGameOver())
        return;
    PublicCardManager::fadeAllPublicCard();
    SeatManager::fadeAllHandCard();
    _layer.clearBetStacks();

    const GameOverData::Pot& pot = _potsInfo[_dealPoolId];
    Ref<UserSeat> lastPaid;
    for (const auto& winner : pot.winner) {
        if (const auto seat = SeatManager::getUserSeat(winner.seatId)) {
            pay(*seat, winner, pot.perMoney);
            lastPaid = seat;
        }
    }
    // When several winners share a pot, the last one paid gives the name.
    if (lastPaid && lastPaid->cardType() > 0)
        nameWinningHand(*lastPaid);

    ++_dealPoolId;
    // Set after the last pot too; that extra round finds no pot left and returns.
    setTimeout(SPLIT_POTS_DURATION, {this, &PotPayout::startSplit});
}

// `share` goes to each winner whole: with 500 in `perMoney` and two winners, 1000 leaves the pot.
// A winner who has stood up gets no cheer and no credit, but the chips still fly.
void PotPayout::pay(UserSeat& seat, const GameOverData::Winner& winner, qint64 share) {
    if (seat.compulsoryShowHandCard())
        highlightCards(seat, winner);
    if (!seat.isStanded()) {
        cheer(seat, winner);
        SeatCredits::instance().creditLater(seat, share, ChipFlight::MOVE_POT_DURATION);
    }
    _layer.movePotToSeat(_dealPoolId, share, seat);
    SoundManager::playSound(Sounds::MovingChips);
}

void PotPayout::cheer(UserSeat& seat, const GameOverData::Winner& winner) {
    seat.playWinAnimation();
    setTimeout(SEAT_WIN_TIME, {this, [&seat] { seat.stopWinAnimation(); }});
    if (!seat.isSelf())
        return;
    SeatManager::hideCardType();
    if (!_celebrated && _outcome.selfTrueWin() && SeatManager::selfInGame()) {
        _celebrated = true;
        OwnWin::celebrate(winner.cardType, seat.cardType());
    }
}

void PotPayout::nameWinningHand(const UserSeat& seat) {
    // A seat that also wins the next pot keeps its name up for 2 s + 1.9 s = 3.9 s, across both
    // rounds. Otherwise 1.9 s clears it just before the next round.
    const Duration lifetime = winsNextPot(seat) ? SPLIT_POTS_DURATION + HAND_NAME_TIME : HAND_NAME_TIME;
    _layer.showWinningHand(Localization::getArrayText("ROOM.CARD_TYPE", seat.cardType() - 1), lifetime);
}

bool PotPayout::winsNextPot(const UserSeat& seat) const {
    const int next = _dealPoolId + 1;
    return next < std::ssize(_potsInfo) &&
           std::ranges::count(_potsInfo[next].winner, seat.seatId(), &GameOverData::Winner::seatId) > 0;
}

} // namespace cardora
