/*
 * Turns the lottery commands into room requests and keeps the buying flags in the model. Arriving
 * events are sorted by uid, so that only the player's own prize is shown and only an own purchase
 * counts as a task. A game start drops the next-buy flag; a table login drops the current-buy flag
 * as well.
 */
#include "features/room/services/LottoOrders.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/games/LottoPurchase.h"
#include "domain/games/SuperLottoRules.h"
#include "domain/games/SuperLottoVO.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "protocol/room/RoomSocketDataProvider.h"
#include "util/Utils.h"

namespace cardora {

using namespace ModelKeys;

namespace {

// A code without a text of its own falls back to the system error, so an unknown code still gives
// a tip.
const char* refusalTextId(int code) {
    switch (code) {
    case SuperLottoRules::ERROR_CODE_MOENY_NOT_ENOUGH: return "LOTTO.MOENY_NOT_ENOUGH";
    case SuperLottoRules::ERROR_CODE_NOT_IN_SEAT: return "LOTTO.NOT_IN_SEAT";
    default: return "LOTTO.SYSTEM_ERROR";
    }
}

void showRefusal(int code) {
    Utils::showTopTipById(refusalTextId(code));
}

void showOwnPrize(const Ref<SuperLottoVO>& prize) {
    const auto user = userData();
    if (!prize || !user || prize->uid != user->uid())
        return;
    context().dispatchEventWith(UIEventNames::SHOW_SUPER_LOTTO_REWARD, prize);
}

void forgetNextBuy() {
    model().setData(LOTTO_IS_NEXT_BUY, false);
}

// Leaves LOTTO_IS_AUTO_BUY alone, which is what lets the standing order reach the next table.
void forgetTickets() {
    forgetNextBuy();
    model().setData(LOTTO_IS_CURRENT_BUY, false);
}

void countOwnPurchase(const LottoPurchase& purchase) {
    if (const auto user = userData(); user && user->uid() == purchase.uid)
        TaskReporter::instance().reportSuperLotto();
}

} // namespace

LottoOrders::LottoOrders(RoomSocketDataProvider& room) : _room(room) {
    using namespace CommandEventNames;
    context().addEventListener(SUPER_LOTTO_BUY_NEXT, {this, &LottoOrders::buyNext});
    context().addEventListener(SUPER_LOTTO_AUTO_BUY, {this, &LottoOrders::startAutoBuy});
    context().addEventListener(SUPER_LOTTO_CANCEL_AUTO_BUY, {this, &LottoOrders::cancelAutoBuy});

    model().watchData(ROOM_LOGIN_SUCC_DATA, {this, &LottoOrders::onTableLogin}, false);
    model().watchData(ROOM_GAME_START_DATA, &forgetNextBuy, false);
    context().addEventListener(CommandEventNames::LOTTO_BUY_FAIL, &showRefusal);
    context().addEventListener(CommandEventNames::LOTTO_REWARD, &showOwnPrize);
    context().addEventListener(CommandEventNames::LOTTO_BUY_SUCCEED, &countOwnPurchase);
}

void LottoOrders::buyNext() {
    model().setData(LOTTO_IS_NEXT_BUY, true);
    _room.requestBuyNextLotto();
}

void LottoOrders::startAutoBuy() {
    model().setData(LOTTO_IS_AUTO_BUY, true);
    _room.requestAutoBuyLotto();
}

void LottoOrders::cancelAutoBuy() {
    model().setData(LOTTO_IS_AUTO_BUY, false);
    _room.requestCancelAutoBuyLotto();
}

void LottoOrders::onTableLogin(const Ref<LoginSuccData>& table) {
    // The delayed order needs three things: table data that is not null, a table where the lottery
    // is enabled, and the auto-buy flag. The other two flags are cleared whatever the outcome,
    // since they belong to the table before.
    if (table && SuperLottoRules::checkEnabled(*table) && model().getData(LOTTO_IS_AUTO_BUY))
        _room.requestDelayAutoBuyLotto();
    forgetTickets();
}

} // namespace cardora
