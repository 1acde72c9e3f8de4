/*
 * Connects the room's model keys and bus events to the objects and static functions that handle
 * them. Three small templates do the registering, always with this object as the owner, so that
 * one dropCallbacks call can end their registrations together. The review recorder keeps its own
 * watches and is therefore bound and cancelled alongside. The references given to the constructor
 * are not owned, and must outlive the bindings.
 */
#include "features/table/flow/TableWatchers.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/match/KnockoutInfo.h"
#include "domain/match/MatchUserOutData.h"
#include "domain/match/TableIdData.h"
#include "domain/match/UserRankingData.h"
#include "domain/room/GameStartData.h"
#include "features/actionbar/OperationManager.h"
#include "features/review/record/GameReviewRecorder.h"
#include "features/seateffects/SeatEffects.h"
#include "features/table/flow/HandFlow.h"
#include "features/table/flow/MatchPlay.h"
#include "features/table/flow/Seating.h"
#include "features/table/flow/Showdown.h"
#include "features/table/leaving/TableExit.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"

namespace cardora {

using namespace ModelKeys;

// T is deduced from the key alone, because type_identity_t keeps the handler out of deduction.
// That lets callers pass a braced object and method, or a plain function. The lambda copies the
// handler, so the temporary made at the call may go.
template <class T>
void TableWatchers::watch(Key<T> key, const std::type_identity_t<Callback<T>>& handler) {
    model().watchData(key, {this, [handler](const T& value) { handler(value); }}, false);
}

// Takes the Ref off before the call, so handlers can ask for a plain const reference. The null
// check has to stay ahead of that dereference.
template <class Record>
void TableWatchers::watchRecord(Key<Ref<Record>> key, const std::type_identity_t<Callback<Record>>& handler) {
    const auto unwrap = [handler](const Ref<Record>& record) {
        if (record)
            handler(*record);
    };
    model().watchData(key, {this, unwrap}, false);
}

// The same wrapping for bus events, which may carry several values or none; the pack is deduced
// from the event.
template <class... T>
void TableWatchers::hear(const Event<T...>& event, const std::type_identity_t<Callback<T...>>& handler) {
    context().addEventListener(event, {this, [handler](const T&... value) { handler(value...); }});
}

void TableWatchers::bindWatchData() {
    // Binding again without this would leave the old registrations in place, and one message would
    // run its handler twice.
    cancelBindWatchData();
    bindHand();
    bindSeats();
    bindEffects();
    // A static function has no owner of its own; the wrapper in watchRecord ties it to this
    // object, so it ends with the rest.
    watchRecord(ROOM_LEAVE_SEAT_DATA, &OperationManager::userAFK);
    _review.bindWatchData();
    bindMatch();
}

void TableWatchers::cancelBindWatchData() {
    dropCallbacks();
    // The recorder registers for itself, out of reach of the dropCallbacks call above.
    _review.cancelBindWatchData();
}

void TableWatchers::bindHand() {
    // The hand's start also applies a blind announced during the last one.
    watchRecord(ROOM_GAME_START_DATA, {this, [this](const GameStartData& start) {
                                           // One lambda serves both objects so that their order is
                                           // fixed: the flow starts the hand first, and the match
                                           // follows with the blind and its own part.
                                           _flow.gameStart(start);
                                           _match.applyPendingBlind();
                                           _match.handDealt();
                                       }});
    watchRecord(ROOM_OPERATION_TURN_TO, {&_flow, &HandFlow::operationTurnTo});
    hear(CommandEventNames::ROOM_OPERATION_RESULT, {&_flow, &HandFlow::operationResult});
    watchRecord(ROOM_TABLE_PUBLIC_CARD_FLOP, {&_flow, &HandFlow::flopCard});
    watchRecord(ROOM_TABLE_PUBLIC_CARD_TURN, {&_flow, &HandFlow::turnCard});
    watchRecord(ROOM_TABLE_PUBLIC_CARD_RIVER, {&_flow, &HandFlow::riverCard});
    // This value and the next are not Ref records, so they go through watch, which has no empty
    // slot to filter out.
    watch(ROOM_POTS_INFO_DATA, {&_showdown, &Showdown::prizePoolInfo});
    // The handler takes no argument: the write itself is the message, whatever the value.
    watch(ROOM_ALL_IN_DATA, {&_showdown, &Showdown::allIn});
    watchRecord(ROOM_GAME_OVER_DATA, {&_showdown, &Showdown::gameOver});
    watchRecord(ROOM_SHOW_HAND_CARD, {&_showdown, &Showdown::userShowHandCard});
}

void TableWatchers::bindSeats() {
    watchRecord(ROOM_USER_SIT_DOWN_DATA, {&_seating, &Seating::userSitDown});
    watchRecord(ROOM_USER_STAND_UP_DATA, {&_seating, &Seating::userStandUp});
    // Refusals come over the bus and go to static functions, so no Seating object is needed for
    // them.
    hear(CommandEventNames::ROOM_SIT_FAIL_DATA, &Seating::sitDownFail);
    hear(CommandEventNames::ROOM_SEND_CHIPS_FAIL, &Seating::sendChipFail);
    hear(CommandEventNames::LOTTO_BUY_SUCCEED, &Seating::lottoBuySucceed);
    hear(CommandEventNames::ROOM_USER_KICK_OUT, {&_exit, &TableExit::userKickOutRoom});
}

void TableWatchers::bindMatch() {
    // A blind announced here may have to wait; the hand-start handler in bindHand then has it
    // applied.
    watch(ROOM_BLIND_CHANGE, {&_match, &MatchPlay::blindChange});
    watchRecord(ROOM_MATCH_RANKING, {&_match, &MatchPlay::matchRanking});
    watch(ROOM_MATCH_START, {&_match, &MatchPlay::matchStart});
    watch(ROOM_MATCH_END, {&_match, &MatchPlay::matchEnd});
    watch(ROOM_MATCH_CLOSE, {&_match, &MatchPlay::matchClose});
    watch(ROOM_COUNT_DOWN_TIME_T, {&_match, &MatchPlay::countDownT});
    watch(ROOM_MATCH_START_TIME_T, {&_match, &MatchPlay::tournamentStartTime});
    watch(ROOM_TOURNAMENT_DATA, {&_match, &MatchPlay::enterMatchRoom});
    hear(CommandEventNames::ROOM_TOURNAMENT_OUT_RESULT, {&_match, &MatchPlay::userOutT});
    watchRecord(ROOM_TABLE_ID_K, {&_match, &MatchPlay::tableIdK});
    watchRecord(ROOM_MATCH_INFO_K, {&_match, &MatchPlay::matchInfoK});
    hear(CommandEventNames::ROOM_USER_OUT_K, {&_match, &MatchPlay::userOutK});
}

// These handlers are static and get the stored value just as it was written, with no unwrapping in
// between.
void TableWatchers::bindEffects() {
    watch(ROOM_EXPRESSION_DATA, &SeatEffects::playExpression);
    watch(ROOM_SEND_GIFT_DATA, &SeatEffects::sendGift);
    watch(ROOM_HDDJ_DATA, &SeatEffects::startHddj);
    watch(ROOM_ADD_FRIEND_DATA, &SeatEffects::startAddFriend);
    watch(ROOM_SEND_CHIPS_DATA, &SeatEffects::startSendChip);
    watch(ROOM_CHAT_DATA, &SeatEffects::chatBubble);
}

} // namespace cardora
