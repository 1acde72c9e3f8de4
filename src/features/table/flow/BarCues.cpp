/*
 * Turns snapshots, turns and action results into the BarCase and bet figures kept by
 * OperationManager. Nothing is stored here: the bar's state sits in OperationManager, the chips in
 * SeatManager and the all-in mark in CurrentHand. Results matter for later turns, since onResult
 * records whether the player is behind and onTurn reads this while another seat acts. HandFlow
 * calls onResult after it has placed the bet, with the amount that was added.
 */
#include "features/table/flow/BarCues.h"

#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OperationResultData.h"
#include "domain/room/OperationTurnToData.h"
#include "features/actionbar/OperationManager.h"
#include "features/table/flow/HandState.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICommonNativeService.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/SoundManager.h"

namespace cardora::BarCues {

namespace {

using Action = OperationResultData;

constexpr Duration TURN_VIBRATION = 500ms;

// A call that takes the whole stack counts as all-in: with 300 chips left, 200 to call gives
// MustCall, while 300 or 500 gives CallIsAllIn.
BarCase caseForOwnTurn(qint64 callChips) {
    if (callChips == 0)
        return BarCase::CanCheck;
    return callChips >= SeatManager::selfSeatChips() ? BarCase::CallIsAllIn : BarCase::MustCall;
}

// Reads hand.selfAllIn, so onSnapshot must settle that first.
BarCase caseForSnapshot(const LoginSuccData& table, const CurrentHand& hand) {
    if (!SeatManager::selfInGame() || table.betInSeatId == Seats::NONE || hand.selfAllIn)
        return BarCase::Disabled;
    return table.betInSeatId == SeatManager::selfSeatId() ? caseForOwnTurn(table.callNeedChips)
                                                          : BarCase::Waiting;
}

void noteStreetBets(const LoginSuccData& table, const UserSeat& own) {
    OperationManager::setMyBetInChips(own.seatData()->betInChips);
    for (const auto& player : table.playerList)
        OperationManager::setCurrentMaxBetInChips(player->betInChips);
}

void beginOwnTurn(const OperationTurnToData& turn) {
    // The device vibrates only when a pop-up is open and no automatic action is chosen.
    const bool mayMissTurn =
        model().getData(ModelKeys::HAS_POP_UP) && OperationManager::currentCheckFlag() == AUTO_NOTHING;
    if (mayMissTurn && nativeService())
        nativeService()->vibrate(TURN_VIBRATION);
    SoundManager::playAlertSound();
    OperationManager::setOperationTurnToData(turn.callChips, turn.minRaiseChips, turn.maxRaiseChips);
    OperationManager::setCaseFlag(caseForOwnTurn(turn.callChips));
    OperationManager::applyAutoOperation();
}

/// Whether the player is behind after this action; nothing when it leaves that as it was.
std::optional<bool> leavesPlayerBehind(const Action& result, bool isOwn) {
    switch (result.operationType) {
    // The small blind is still short of the big blind to come, so posting it leaves the player
    // behind.
    case Action::SEAT_SMALLBLIND: return isOwn;
    case Action::SEAT_BIGBLIND:
    case Action::SEAT_RAISE: return !isOwn;
    case Action::SEAT_ALLIN:
        // Compares with the player's bet before this action, so onResult must update that bet
        // afterwards. With 200 bet, another's all-in of 500 puts him behind, one of 150 changes
        // nothing, and his own to 500 clears the mark.
        return result.betInChips > OperationManager::myBetInChips() ? std::optional(!isOwn) : std::nullopt;
    case Action::SEAT_CALL: return isOwn ? std::optional(false) : std::nullopt;
    default: return std::nullopt;
    }
}

bool canTopUp() {
    const qint64 buyIn = SeatManager::selfBuyInChips();
    // The money must exceed the buy-in, not just equal it: with a buy-in of 2000 and 500 on the
    // seat, 2000 is too little and 2001 is enough.
    return !LoginSuccData::isMatch(SeatManager::roomType()) && buyIn > SeatManager::selfSeatChips() &&
           buyIn < userField("money").toLong();
}

} // namespace

void onSnapshot(const LoginSuccData& table, CurrentHand& hand) {
    OperationManager::refresh();
    OperationManager::handleLoginSucc(table);
    if (const auto own = SeatManager::getSelfSeat(); own && SeatManager::selfInGame()) {
        noteStreetBets(table, *own);
        const bool isAnothersTurn = table.betInSeatId != Seats::NONE && table.betInSeatId != own->seatId();
        hand.selfAllIn = isAnothersTurn && SeatManager::selfSeatChips() == 0;
    }
    OperationManager::setCaseFlag(caseForSnapshot(table, hand));
    OperationManager::applyCaseFlag();
}

void onTurn(const OperationTurnToData& turn, const CurrentHand& hand) {
    if (hand.selfAllIn)
        return OperationManager::showDisabledCase();
    if (turn.seatId == SeatManager::selfSeatId())
        beginOwnTurn(turn);
    else
        OperationManager::setCaseFlag(OperationManager::hasRaise() ? BarCase::WaitingBehind
                                                                   : BarCase::Waiting);

    // Showing the same boxes again would untick them.
    const BarCase next = OperationManager::caseFlag();
    // Depends on the order of BarCase: a case below Waiting is applied each time, while Waiting
    // and those above it are applied only on a change.
    if (next < BarCase::Waiting || next != OperationManager::currentCase())
        OperationManager::applyCaseFlag();
}

void onResult(const OperationResultData& result, qint64 addedChips) {
    const bool isOwn = result.seatId == SeatManager::selfSeatId();
    if (const auto isBehind = leavesPlayerBehind(result, isOwn))
        OperationManager::setHasRaise(*isBehind);
    // The small blind's bet was set with it and offers no raise step; a short big blind still sets its own.
    const bool isBigBlind = result.operationType == Action::SEAT_BIGBLIND;
    if (isBigBlind || (!isOwn && result.operationType != Action::SEAT_SMALLBLIND))
        OperationManager::setCurrentMaxRaiseChips(addedChips);

    if (isOwn)
        OperationManager::setMyBetInChips(result.betInChips);
    else if (SeatManager::selfInGame())
        OperationManager::setCurrentMaxBetInChips(result.betInChips);
}

void onOwnFold() {
    // A fold that the bar does not report as the player's own is logged as automatic, and only
    // then are his cards faded here.
    if (const auto own = SeatManager::getSelfSeat(); own && !OperationManager::isSelfFold()) {
        AnalysisUtil::onEvent(AnalysisEventIds::EVT_AUTO_FOLD);
        own->handCard()->fadeHandCard();
    }
    if (canTopUp())
        OperationManager::showBuyInAgainBtn();
    else
        OperationManager::showDisabledCase();
}

void offerSeat() {
    if (SeatManager::getEmptySeatId() == Seats::NONE)
        OperationManager::showRoomTip();
    else
        OperationManager::showQuickSitdownBtn();
}

} // namespace cardora::BarCues
