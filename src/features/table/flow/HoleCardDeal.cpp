/*
 * Serves one card per timer tick: dealHandCard finds the starting seat and restarts the timer, and
 * dealCardTimerHandler walks the seats from there until each has been passed twice.
 */
#include "features/table/flow/HoleCardDeal.h"

#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "util/sound/VoiceIds.h"
#include "util/sound/VoiceManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto CARD_INTERVAL = 100ms;
constexpr std::size_t CARDS_EACH = 2;

} // namespace

HoleCardDeal::HoleCardDeal() : _dealCardTimer(CARD_INTERVAL, {this, &HoleCardDeal::dealCardTimerHandler}) {}

void HoleCardDeal::dealHandCard() {
    DealCardManager::resetPosition();
    _firstSeat = std::ranges::find(_seatIds, _smallBlindUserSeatId) - _seatIds.begin();
    _cardsDealt = 0;
    _dealCardTimer.restart();
    VoiceManager::play(VoiceIds::DEAL_CARD);
}

void HoleCardDeal::dealCardTimerHandler() {
    const std::size_t players = _seatIds.size();
    // With no seats this is 0 >= 0, so it stops before the modulo below. For seats {2, 5, 8} and
    // small blind 5, the walk is 5, 8, 2 and again 5, 8, 2.
    if (_cardsDealt >= CARDS_EACH * players) {
        stop();
        return;
    }
    const auto seat = SeatManager::getUserSeat(_seatIds[(_firstSeat + _cardsDealt) % players]);
    const int cardIndex = _cardsDealt++ < players ? 1 : 2;
    // A player may have left since the hand began.
    if (seat && seat->inGame())
        DealCardManager::dealCard(*seat, cardIndex);
}

} // namespace cardora
