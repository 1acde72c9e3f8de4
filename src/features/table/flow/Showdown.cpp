/*
 * Ends a hand in timed steps. gameOver() stores the result, opens hands, books wins and closes the
 * seats at once, then leaves the rest to timers: after an all-in the withheld streets are shown
 * one by one before the pots are paid, otherwise payment follows directly, and in the end the
 * table is cleared. The steps share _gameOverData and the HandState. The run-out and the payment
 * first ask handledGameOver(), so that they leave a newer hand alone.
 */
#include "features/table/flow/Showdown.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/ShowHandCardData.h"
#include "domain/social/OpenGraphStory.h"
#include "features/actionbar/OperationManager.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/Board.h"
#include "features/table/flow/HandState.h"
#include "features/table/flow/TableOffers.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/chips/OwnWin.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "util/Currency.h"
#include "util/ExpUtil.h"
#include "util/sound/SoundManager.h"

#include <algorithm>
#include <numeric>

namespace cardora {

namespace {

constexpr auto GATHER_DELAY = 700ms;
// A second longer than GATHER_DELAY, so that pots announced no later than the result are gathered
// before they are paid.
constexpr auto PAY_DELAY = 1700ms;
constexpr auto TIME_PER_POT = 2s;
constexpr auto CLEAR_DELAY = 2s;
constexpr auto HIGHER_TABLE_DELAY = 3s;

/// A street of the run-out, and how long it is left to be looked at.
struct RunOutStep {
    Board::Street street;
    Duration pause;
};
// Must stay in ascending order, since the run-out takes the first street above the last one shown.
// From the flop it lasts 1.5 s, then 2, 2.5 and 1.5 s: 7.5 s, with the payment half a second
// later.
constexpr RunOutStep RUN_OUT[] = {{Board::FLOP, 2s}, {Board::TURN, 2.5s}, {Board::RIVER, 1.5s}};
constexpr auto RUN_OUT_DELAY = 1500ms;
constexpr auto PAY_DELAY_AFTER_RUN_OUT = 500ms;

/// A master is this many levels above the player, and beating one is news from this win on, in base chips.
constexpr int MASTER_LEAD = 3;
constexpr double MASTER_WIN = 500'000;

bool isOwn(int seatId) {
    return SeatManager::selfInSeat() && seatId == SeatManager::selfSeatId();
}

// Types below a high card stand for a hand that ended without being shown.
bool wasShownDown(int cardType) {
    return cardType >= GameOverData::TYPE_HIGH_CARD;
}

void turnUp(UserSeat& seat) {
    // A seat can qualify twice, as last raiser and as winner, but its cards are moved only once.
    if (seat.compulsoryShowHandCard())
        return;
    seat.setCompulsoryShowHandCard(true);
    DealCardManager::moveDealCardToSeat(seat);
}

bool isMasterInHand(const GameOverData::Player& player) {
    const auto seat = SeatManager::getUserSeat(player.seatId);
    // At level 5 the player needs an opponent of level 8 or more who is still in the hand, so this
    // has to be asked before closeSeats() takes the seats out of it.
    return seat && seat->inGame() &&
           ExpUtil::instance().getLevelByExp(seat->seatData()->exp) >=
               userField("level").toInt() + MASTER_LEAD;
}

bool deservesApplause(const GameOverData::Pot& pot) {
    return std::ranges::any_of(pot.winner, [](const GameOverData::Winner& winner) {
        return winner.cardType >= GameOverData::TYPE_FOUR_KIND;
    });
}

} // namespace

Showdown::Showdown(GameRoomScreen& screen, HandState& hand, TableOffers& offers)
    : _screen(screen), _hand(hand), _offers(offers) {}

void Showdown::prizePoolInfo(const std::vector<qint64>& pots) {
    // No pots add up to 0.
    _hand.totalPrizePoolChips = std::reduce(pots.begin(), pots.end());
    ChipManager::setMovingBetChipInfo();
    _gathering.cancel();
    // The pots are copied into the callback, since the caller's list may be gone when it runs. A
    // newer announcement replaces a gathering still pending.
    _gathering = setTimeout(GATHER_DELAY, {this, [pots] { ChipManager::gatherPrizePool(pots); }});
}

void Showdown::allIn() {
    _hand.allAllIn = true;
}

void Showdown::gameOver(const GameOverData& result) {
    SeatManager::stopSeatTimer();
    AnimationManager::hideTableLight();
    SoundManager::cancelAlertSound();
    _gameOverData = result;
    // From here handledGameOver() holds, which the timed steps below rely on.
    _hand.tempRoundCount = _hand.currentRoundCount;
    _hand.gameRefresh = false;
    if (const auto own = SeatManager::getSelfSeat()) {
        // Bets still before the seat are not yet in the total: 300 put in earlier and 200 lying
        // there make 500. It has to happen before closeSeats() sets them to 0.
        _hand.totalBetChips += SeatManager::selfInGame() ? own->seatData()->betInChips : 0;
        OperationManager::showDisabledCase();
    }

    // The order matters: openHands() gives the seats the cards that noteWinners() may turn up, and
    // noteWinners() sums the win that the two steps after it use.
    openHands();
    noteWinners();
    noteWhatTheHandMoved();
    tellOfBeatingAMaster();
    closeSeats();
    if (canShowSelfHandCard()) {
        OperationManager::showShowHandCardBtn();
    }

    if (_hand.allAllIn) {
        // With nothing withheld, RIVER stands in: no street lies above it, so the timer goes
        // straight to the payment.
        const int firstCard = _hand.firstWithheldCard.value_or(Board::RIVER);
        _allInTimer = setTimeout(RUN_OUT_DELAY, {this, [this, firstCard] { allInTimerHandler(firstCard); }});
    } else {
        payAfter(PAY_DELAY);
        // The tutorial clears such a hand away itself.
        if (!isTutoriaRunning())
            clearAfterPaying();
    }
    _offer.cancel();
    _offer = setTimeout(HIGHER_TABLE_DELAY, {this, &Showdown::offerHigherTable});
}

void Showdown::openHands() const {
    for (const GameOverData::Player& player : _gameOverData.playerList) {
        const auto seat = SeatManager::getUserSeat(player.seatId);
        if (!seat)
            continue;
        if (isOwn(player.seatId)) {
            // The own cards are only marked as shown, which also keeps turnUp() from moving them.
            seat->setCompulsoryShowHandCard(true);
            continue;
        }
        seat->handCard()->setHandCard(player.card1, player.card2);
        // Without an all-in only the last raiser is turned up here. Winners who reached a showdown
        // follow in noteWinners().
        if (_hand.allAllIn || player.seatId == _hand.lastRaiseSeatId)
            turnUp(*seat);
    }
}

void Showdown::noteWinners() {
    bool hasWon = false;
    for (const GameOverData::Pot& pot : _gameOverData.chipsPotsInfo) {
        for (const GameOverData::Winner& winner : pot.winner) {
            const auto seat = SeatManager::getUserSeat(winner.seatId);
            if (!seat)
                continue;
            seat->setCardType(winner.cardType);
            if (isOwn(winner.seatId)) {
                // Each pot won adds its share: 400 from one and 150 from another make 550, yet the
                // hand counts as one win.
                _hand.totalWinChips += pot.perMoney;
                hasWon = true;
            } else if (!_hand.allAllIn && wasShownDown(winner.cardType)) {
                turnUp(*seat);
            }
        }
    }
    // A hand that was joined by a re-entry has not been counted as played.
    if (hasWon && _hand.userPlayGameWinCounts < _hand.userPlayGameCounts)
        ++_hand.userPlayGameWinCounts;
}

// The visit has counted each bet as it was made, so that a hand left before its end costs them too.
void Showdown::noteWhatTheHandMoved() {
    _hand.userPlayGameMoneyChange += _hand.totalWinChips;
    if (SeatManager::selfInRound())
        OwnWin::reportAward(_hand.totalWinChips - _hand.totalBetChips);
}

void Showdown::closeSeats() const {
    for (const auto& seat : SeatManager::userSeatV()) {
        seat->setInGame(false);
        seat->showName();
        // The result's figure replaces the seat's total, whatever was counted locally during the
        // hand.
        seat->seatData()->totalChips = _gameOverData.chips[seat->seatId()];
        seat->seatData()->betInChips = 0;
    }
}

// The player may show the cards that the others have not been shown anyway.
bool Showdown::canShowSelfHandCard() const {
    // In an all-in the hands have been turned up already.
    if (_hand.allAllIn || !SeatManager::selfInSeat())
        return false;
    const int ownSeatId = SeatManager::selfSeatId();
    if (!_gameOverData.chipsPotsInfo.empty()) {
        const auto& winners = _gameOverData.chipsPotsInfo.front().winner;
        if (const auto won = std::ranges::find(winners, ownSeatId, &GameOverData::Winner::seatId);
            won != winners.end())
            return !wasShownDown(won->cardType);
    }
    const auto& players = _gameOverData.playerList;
    const auto own = std::ranges::find(players, ownSeatId, &GameOverData::Player::seatId);
    // Otherwise it takes a hand that got as far as the showdown, and not the last raiser's, which
    // openHands() has turned up.
    return own != players.end() && wasShownDown(own->cardType) && ownSeatId != _hand.lastRaiseSeatId;
}

void Showdown::tellOfBeatingAMaster() const {
    const double newsworthy = MASTER_WIN * Currency::multiple();
    // The net win counts: with a multiple of 1, winning 550,000 after putting in 60,000 gives
    // 490,000 and is no news.
    if (!SeatManager::selfInRound() || double(_hand.totalWinChips - _hand.totalBetChips) < newsworthy)
        return;
    // The uid is part of the key, so each account on a device has its own mark.
    const QString alreadyTold = CookieKeys::SENDED_MASTER_OG + userField("uid").toString();
    if (std::ranges::none_of(_gameOverData.playerList, isMasterInHand) ||
        cookieService().readBoolean(alreadyTold))
        return;
    context().dispatchEventWith(CommandEventNames::SOCIAL_OG, {.type = "master"});
    cookieService().writeBoolean(alreadyTold, true);
}

// Only while the player is still at the table: a table left meanwhile has no snapshot to go by.
void Showdown::offerHigherTable() const {
    if (const auto table = _screen.loginSuccData(); table && model().getData(ModelKeys::USER_LOGINED_ROOM))
        _offers.checkToHighLevelTable(*table);
}

void Showdown::allInTimerHandler(int firstCard) {
    if (!_hand.handledGameOver())
        return;
    const auto step =
        std::ranges::find_if(RUN_OUT, [=](const RunOutStep& next) { return firstCard < next.street; });
    if (step == std::end(RUN_OUT)) {
        payAfter(PAY_DELAY_AFTER_RUN_OUT);
        clearAfterPaying();
        return;
    }
    Board::reveal(_hand, step->street);
    // The street just shown becomes the next lower bound, until none is left. The step points into
    // the constant RUN_OUT and so outlives this call.
    _allInTimer = setTimeout(step->pause, {this, [this, step] { allInTimerHandler(step->street); }});
}

void Showdown::payAfter(Duration delay) {
    _paying.cancel();
    _paying = setTimeout(delay, {this, &Showdown::gatherPrizePoolComplete});
}

void Showdown::clearAfterPaying() {
    // Counted from now, not from the payment: two pots give 2 * 2 s + 2 s = 6 s.
    const Duration delay = TIME_PER_POT * std::ssize(_gameOverData.chipsPotsInfo) + CLEAR_DELAY;
    _clearing.cancel();
    _clearing = setTimeout(delay, {&_screen, &GameRoomScreen::refreshGameRoom});
    const auto& table = _screen.loginSuccData();
    if (!SeatManager::selfInRound() || !table)
        return;
    TaskReporter::instance().reportGameOverAfter(
        delay, {.tableId = table->tableId,
                .roomType = table->roomType,
                .tableLevel = table->tableLevel,
                .roundCount = int(_hand.tempRoundCount),
                .winChip = double(_hand.totalWinChips - _hand.totalBetChips)});
}

void Showdown::gatherPrizePoolComplete() const {
    if (!_hand.handledGameOver())
        return;
    if (SeatManager::selfInGame() && SeatManager::selfInSeat())
        SeatManager::expChangeAnimation(_gameOverData.expChange[SeatManager::selfSeatId()]);
    ChipManager::splitPrizePool(_gameOverData);
    if (std::ranges::any_of(_gameOverData.chipsPotsInfo, deservesApplause))
        SoundManager::playSound(Sounds::Applause);
}

void Showdown::userShowHandCard(const ShowHandCardData& shown) const {
    const auto seat = SeatManager::getUserSeat(shown.seatId);
    // Once the table has been cleared, cards shown late are ignored.
    if (!seat || _hand.gameRefresh)
        return;
    DealCardManager::hideDealCard(seat->positionId());
    seat->showHandCard(shown);
}

void Showdown::stop() {
    // The offer of a higher table is not among these; it checks for itself whether the player is
    // still at the table.
    for (Timeout* step : {&_gathering, &_allInTimer, &_paying, &_clearing})
        step->cancel();
}

} // namespace cardora
