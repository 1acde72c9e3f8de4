/*
 * Rebuilds the table from one login record: the counters, pots and cards go into the shared
 * HandState, and the static seat, chip and card managers draw them. The seat manager takes the
 * record before the bets and card backs are shown, because those are read from its seats. The
 * player's own cards come after the board, since naming the hand needs the board cards already in
 * the HandState.
 */
#include "features/table/flow/Snapshot.h"

#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/flow/BarCues.h"
#include "features/table/flow/Board.h"
#include "features/table/flow/HandState.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/buyin/BuyInRange.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/model/UserData.h"

namespace cardora {

namespace {

void proposeBuyIn(const LoginSuccData& table) {
    const qint64 money = userField("money").toLong(table.maxBuyIn);
    // A default of zero is not passed on, so the amount the seat manager already held stays.
    if (const qint64 amount = BuyInRange(table.minBuyIn, table.maxBuyIn, money).defaultAmount(); amount != 0)
        SeatManager::setSelfBuyInChips(amount);
}

void showBoard(const LoginSuccData& table, HandState& hand) {
    hand.publicCardArr = table.publicCards;
    // Slots still holding NO_CARD are passed on too, so the card manager hears of the whole board.
    for (int index = 0; index < Board::RIVER; ++index)
        PublicCardManager::showPublicCard(index, table.publicCards[index]);
}

void showPots(const LoginSuccData& table, HandState& hand) {
    // Summed afresh, so that a repeated snapshot does not add to the old total: pots of 300 and
    // 200 give 500.
    hand.totalPrizePoolChips = 0;
    for (int pot = 0; pot < std::ssize(table.chipsPots); ++pot) {
        ChipManager::modifyPot(pot, table.chipsPots[pot]);
        ChipManager::refreshPot(pot, table.chipsPots[pot]);
        hand.totalPrizePoolChips += table.chipsPots[pot];
    }
}

void showBetsAndCardBacks() {
    for (const auto& seat : SeatManager::sitDownSeatV()) {
        if (const qint64 bet = seat->seatData()->betInChips; bet > 0) {
            // The two calls take different numbers: the first goes by the seat's position, the
            // second by its id.
            ChipManager::modifyBet(seat->positionId(), bet);
            ChipManager::refreshBet(seat->seatId(), bet);
        }
        // The player's own seat gets no card backs here; showOwnCards handles that hand.
        if (seat->inGame() && seat != SeatManager::getSelfSeat())
            DealCardManager::showDealCard(seat->positionId());
    }
}

void showOwnCards(const UserSeat& own, const LoginSuccData& table, HandState& hand) {
    if (!SeatManager::selfInGame()) {
        if (!isTutoriaRunning())
            SeatManager::showWaitingTip();
        return;
    }
    if (!table.handCardFlag)
        return;
    hand.handCardArr = table.handCard;
    own.handCard()->setHandCard(table.handCard[0], table.handCard[1]);
    own.handCard()->visibleHandCard();
    Board::askForOdds(hand);
    // The first board card tells whether a flop lies; without one there is no made hand to name.
    if (hand.publicCardArr.front() != NO_CARD)
        Board::nameOwnHand(hand, Board::RIVER);
}

} // namespace

void showSnapshot(const Ref<LoginSuccData>& table, HandState& hand) {
    hand.currentRoundCount = hand.tempRoundCount = table->roundCount;
    hand.userPlayGameCounts = hand.userPlayGameWinCounts = 0;
    hand.userPlayGameMoneyChange = 0;
    hand.isVisitTold = false;
    // Whatever the snapshot shows has to go before the next hand.
    hand.gameRefresh = false;

    proposeBuyIn(*table);
    SeatManager::handleLoginSucc(table);
    showBoard(*table, hand);
    showPots(*table, hand);
    showBetsAndCardBacks();
    // Someone who merely watches has no seat of their own, and skips this step.
    if (const auto own = SeatManager::getSelfSeat())
        showOwnCards(*own, *table, hand);
    BarCues::onSnapshot(*table, hand);
}

} // namespace cardora
