/*
 * Builds one hand at a time from the table's messages and files it in a shared list when its
 * results arrive. `gameStart` opens the hand, the board messages move it from street to street,
 * each action goes under the current street, and `gameOver` closes it. While no hand is open the
 * handlers in between do nothing, so messages that arrive in the middle of a hand are ignored. The
 * list and its signal are static and outlive any one recorder.
 */
#include "features/review/record/GameReviewRecorder.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/TablePublicCard.h"
#include "domain/room/TableUserData.h"
#include "features/review/record/GameReviewData.h"
#include "features/tabletop/TableScreen.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/core/Clock.h"
#include "util/Formatter.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr char DATE_PATTERN[] = "dd/MM/yyyy";

/// The recorder is handed each record after the table, and nothing for a cleared key.
template <class Record>
void follow(GameReviewRecorder& recorder, Key<Ref<Record>> key,
            void (GameReviewRecorder::*handler)(const Record&)) {
    const auto unwrap = [&recorder, handler](const Ref<Record>& record) {
        if (record)
            (recorder.*handler)(*record);
    };
    model().watchData(key, {&recorder, unwrap}, false);
}

template <class Record>
void follow(GameReviewRecorder& recorder, Event<Record> event,
            void (GameReviewRecorder::*handler)(const Record&)) {
    context().addEventListener(
        event, {&recorder, [&recorder, handler](const Record& record) { (recorder.*handler)(record); }});
}

} // namespace

const Ref<GameReviewRecorder::Hands>& GameReviewRecorder::gameReviewVct() {
    // Created on the first call and shared by all callers. Clearing empties this same list rather
    // than replacing it, so a holder of the reference sees the change.
    static const auto hands = make<Hands>();
    return hands;
}

void GameReviewRecorder::clearGameReviewVct() {
    gameReviewVct()->clear();
}

Signal<>& GameReviewRecorder::handKept() {
    static Signal<> kept;
    return kept;
}

bool GameReviewRecorder::isOpen() {
    // Anything but the exact text "1" counts as switched off.
    return Localization::findText("ROOM.GAME_REVIEW_POP_UP_IS_OPEN") == "1";
}

QString GameReviewRecorder::dateText(const QDateTime& time) {
    return Formatter::formatDate(time, DATE_PATTERN);
}

QString GameReviewRecorder::timeText(const QDateTime& time) {
    // Only the minute is padded, to two digits: five past midnight gives "0:05".
    return QString("%1:%2").arg(time.time().hour()).arg(time.time().minute(), 2, 10, QChar('0'));
}

void GameReviewRecorder::bindWatchData() {
    // Dropping the earlier callbacks first keeps a second bind from handling each message twice,
    // which would record every action double.
    cancelBindWatchData();
    using namespace ModelKeys;
    follow(*this, ROOM_GAME_START_DATA, &GameReviewRecorder::gameStart);
    follow(*this, CommandEventNames::ROOM_OPERATION_RESULT, &GameReviewRecorder::operationResult);
    follow(*this, ROOM_TABLE_PUBLIC_CARD_FLOP, &GameReviewRecorder::flopCard);
    follow(*this, ROOM_TABLE_PUBLIC_CARD_TURN, &GameReviewRecorder::turnCard);
    follow(*this, ROOM_TABLE_PUBLIC_CARD_RIVER, &GameReviewRecorder::riverCard);
    follow(*this, ROOM_GAME_OVER_DATA, &GameReviewRecorder::gameOver);
}

void GameReviewRecorder::cancelBindWatchData() {
    dropCallbacks();
    _gameReviewData.reset();
}

// A hand that is still open here was left before its end, and belongs to no review.
void GameReviewRecorder::gameStart(const GameStartData& start) {
    _gameReviewData.reset();
    const int selfSeatId = SeatManager::selfSeatId();
    // With the player not among the seats dealt in, no hand is opened, and the rest of its
    // messages fall through the null checks below.
    if (std::ranges::none_of(start.seatArray,
                             [selfSeatId](const auto& seat) { return seat.seatId == selfSeatId; }))
        return;

    const auto hand = make<GameReviewData>();
    const QDateTime now = Clock::wallTime();
    hand->gameStartTime1 = dateText(now);
    hand->gameStartTime2 = timeText(now);
    hand->dealerSeatId = start.dealerSeatId;
    hand->selfSeatId = selfSeatId;
    hand->selfHandCard1 = start.handCard1;
    hand->selfHandCard2 = start.handCard2;
    for (const GameStartData::Seat& entry : start.seatArray) {
        // Name and uid are copied now, so the review still has them if the player leaves the table
        // later. A seat with nobody to be found at it gets no row.
        const auto seat = SeatManager::getUserSeat(entry.seatId);
        if (!seat)
            continue;
        hand->playerList.push_back({.seatId = entry.seatId,
                                    .uid = seat->seatData()->uid,
                                    .name = seat->seatData()->name,
                                    .seatChips = entry.seatChips});
    }
    // Set last, once the hand is filled in; from here on the other handlers record into it.
    _gameReviewData = hand;
}

// What the table ignores, the review does not keep either.
void GameReviewRecorder::operationResult(const OperationResultData& result) {
    // The seat id is used as an array index below, so it must be checked first.
    if (!_gameReviewData || !Seats::isSeat(result.seatId) || result.betInChips < 0)
        return;
    // `gameStatus` is still BEFORE_FLOP until the first board message, so blinds and early bets
    // land there. An action that comes after the turn card goes to `turnCardOperation`.
    auto& street = _gameReviewData->streetActions(_gameReviewData->gameStatus);
    street[result.seatId].gameBetDataVct.push_back(
        {.seatId = result.seatId, .operationType = result.operationType, .betInChips = result.betInChips});
}

void GameReviewRecorder::flopCard(const TablePublicCard& /*board*/) {
    beginStreet(GameReviewData::FLOP);
}

void GameReviewRecorder::turnCard(const TablePublicCard& /*board*/) {
    beginStreet(GameReviewData::TURN);
}

void GameReviewRecorder::riverCard(const TablePublicCard& /*board*/) {
    beginStreet(GameReviewData::RIVER);
}

// The screen's board holds the cards as dealt, even those that an all-in keeps back for the run-out.
void GameReviewRecorder::beginStreet(int street) {
    if (!_gameReviewData)
        return;
    _gameReviewData->publicCardArr = _screen.publicCardArr();
    _gameReviewData->gameStatus = street;
}

void GameReviewRecorder::gameOver(const GameOverData& gameOver) {
    // Taking the hand out first ends the recording on every path, including the early return, and
    // leaves the recorder free for the next `gameStart`.
    const auto hand = std::exchange(_gameReviewData, nullptr);
    // The switch is read only here: hands are recorded even when the review is off, and dropped at
    // this point.
    if (!hand || !isOpen())
        return;
    // A copy of its own, because `caculateWinChips` may add the player's cards to the results, and
    // the table's record must not change with it.
    hand->gameOverData = make<GameOverData>(gameOver);
    hand->publicCardArr = _screen.publicCardArr();
    hand->caculateWinChips();

    Hands& hands = *gameReviewVct();
    // Each call adds one hand, so removing one is enough to hold the limit: the 17th hand pushes
    // out the first.
    if (hands.size() >= MAX_HANDS)
        hands.erase(hands.begin());
    hands.push_back(hand);
    // Emitted last, so that a listener finds the new hand already at the end of the list.
    handKept().emit();
}

} // namespace cardora
