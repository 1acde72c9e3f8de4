/*
 * Keeps the seats, the action bar and the player's own money in step with who sits and who stands.
 * welcome() either sits the player down after a short delay or offers a seat, and on a full table
 * another table. A stand-up is settled further when the seat is the player's own: the hand's
 * totals are cleared, the server's balance is taken, and a move that was waiting is run.
 */
#include "features/table/flow/Seating.h"

#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/games/LottoPurchase.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/SendChipsData.h"
#include "domain/room/UserSitDownData.h"
#include "domain/room/UserStandUpData.h"
#include "features/actionbar/OperationManager.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/BarCues.h"
#include "features/table/flow/HandState.h"
#include "features/table/leaving/TableMoves.h"
#include "features/tabletop/buyin/BuyInDesk.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/task/LoginTime.h"
#include "util/Questions.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr auto AUTO_SIT_DOWN_DELAY = 100ms;

bool isTableFull() {
    return SeatManager::getEmptySeatId() == Seats::NONE;
}

} // namespace

void Seating::welcome() {
    stop();
    if (SeatManager::selfInSeat())
        SeatManager::findEmptySeat();
    if (SeatManager::selfInSeat() || _screen.isMatch()) {
        SeatManager::hideAllSitDownButton();
        return;
    }
    SeatManager::showAllSitDownButton();
    if (isTutoriaRunning())
        return;

    // A player about to be seated unasked gets no offer from the bar. The delayed sit-down stays
    // in _autoSitDown, so stop(), or another welcome(), calls it off.
    if (!isTableFull() && sitsDownUnasked()) {
        _autoSitDown = setTimeout(AUTO_SIT_DOWN_DELAY, &SeatManager::playNowSitDown);
        return;
    }
    BarCues::offerSeat();
    if (isTableFull())
        offerAnotherTable();
}

bool Seating::sitsDownUnasked() const {
    // A quick-play request wins over the saved setting, and true is the fallback for a setting not
    // yet saved.
    return _screen.requestLoginData().playNow || cookieService().readBoolean(CookieKeys::AUTO_SIT_DOWN, true);
}

void Seating::offerAnotherTable() {
    askToConfirm({.message = Localization::getText("ROOM.ROOM_QUICK_CHANGE_TABLE_DESC"),
                  .confirm = Localization::getText("ROOM.ROOM_QUICK_CHANGE_TABLE"),
                  .cancel = Localization::getText("ROOM.ROOM_CONTINUE_TO_WATCH"),
                  .cancelSP = true},
                 {this, &Seating::quickChangeRoomTableHandler});
}

void Seating::quickChangeRoomTableHandler() {
    _moves.playNow();
}

void Seating::userSitDown(const UserSitDownData& player) {
    SeatManager::setUserSitDown(player);
    if (isTableFull() && !SeatManager::selfInSeat())
        BarCues::offerSeat();
    // The banner that MatchPlay refreshes with this flag shows the seats still to fill: 9 seats
    // with 6 taken leave 3.
    _screen.invalidate(GameRoomScreen::INVALIDATION_FLAG_KNOCKTOUT);
}

void Seating::userStandUp(const UserStandUpData& standUp) {
    const auto seat = SeatManager::getUserSeat(standUp.seatId);
    if (!seat)
        return;
    // Asked before setUserStandUp, so that it goes by the seating in which the message found the
    // table.
    const bool isOwnSeat = standUp.seatId == SeatManager::selfSeatId();
    SeatManager::setUserStandUp(standUp.seatId);
    seat->standUpAnimation();
    if (!_screen.isMatch() && !SeatManager::selfInSeat())
        BarCues::offerSeat();
    _screen.invalidate(GameRoomScreen::INVALIDATION_FLAG_KNOCKTOUT);

    // Last, since it may leave this table.
    if (isOwnSeat)
        standUpSelf(standUp.userChips);
}

void Seating::standUpSelf(qint64 money) {
    SoundManager::cancelAlertSound();
    OperationManager::selfStoodUp();
    // Only the running hand's figures go. The visit's userPlayGameMoneyChange keeps the bets
    // already counted in it.
    _hand.totalBetChips = _hand.totalWinChips = 0;
    if (const auto user = userData()) {
        // The server's balance goes in first, so that the offer of the bank comes after the
        // update.
        user->takeServersMoney(money);
        BuyInDesk::offerBankIfBroke();
    }
    _moves.runWaitingMove();
}

void Seating::sitDownFail(int code) {
    // A code without a case here passes without a tip.
    switch (code) {
    case UserSitDownData::ERROR_SIT_IP_EQUAL: return Utils::showTopTipById("ROOM.SIT_IP_EQUAL");
    case UserSitDownData::ERROR_SIT_BUYING: return Utils::showTopTipById("ROOM.NOT_ENOUGH_CHIPS");
    case UserSitDownData::ERROR_SIT_IS_HAVE_USER: return Utils::showTopTipById("ROOM.ERROR_SEAT");
    case UserSitDownData::ERROR_SIT_MONEY_TOO_BIG: return Utils::showTopTipById("ROOM.TOO_MUCH_CHIPS");
    }
}

void Seating::sendChipFail(int code) {
    switch (code) {
    case SendChipsData::LESS_THAN_SMALLBLIND: return Utils::showTopTipById("ROOM.NOT_ENOUGH_CHIPS_TO_SEND");
    case SendChipsData::SEND_TOO_MANY_TIMES: return Utils::showTopTipById("ROOM.SEND_CHIPS_TOO_MANY_TIMES");
    }
}

void Seating::lottoBuySucceed(const LottoPurchase& purchase) {
    // The money is handed on as the seat's chips, not as a price to take off them.
    if (const auto seat = SeatManager::getUserSeat(purchase.seatId); seat && !seat->isStanded())
        seat->setSeatChips(purchase.money);
}

} // namespace cardora
