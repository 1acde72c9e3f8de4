/*
 * Decides whether the player may buy in at the current table, then either sends the purchase or
 * opens the pop-up for choosing an amount. Both ways pass through admit(), which checks the
 * table's level rule before the money and opens a dialog when it refuses. The answers to those
 * dialogs lead on to the bank, the chip store or another table. setTable() has to run first, since
 * the limits are zero until then.
 */
#include "features/tabletop/buyin/BuyInDesk.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/room/EnterRoomData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RequestBuyInData.h"
#include "domain/store/StoreRequest.h"
#include "features/tabletop/buyin/BuyInPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "util/Utils.h"

namespace cardora {

namespace {

/// The cheapest table takes this many of its small blinds.
constexpr qint64 BLINDS_TO_PLAY = 20;

// With a small blind of 50 this is 1000 chips.
qint64 cheapestBuyIn() {
    return BLINDS_TO_PLAY * userField("smallBlid").toLong();
}

void openDialog(const DialogRequest& dialog) {
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG, dialog);
}

void openChipStore() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, {.page = StoreRequest::CHIPS_PAGE});
}

// The cancel button is labelled as the way to the store, so cancelling opens it; any other answer
// does nothing.
void onBankAnswer(DialogCallback answer) {
    if (answer == DialogCallback::CONFIRM)
        context().dispatchEventWith(UIEventNames::SHOW_BANK_POPUP);
    else if (answer == DialogCallback::CANCEL)
        openChipStore();
}

void offerBank() {
    openDialog({.message = Localization::getText("ROOM.USEER_GAME_IN_CURRENT_CHIP_SHORTSTAGE"),
                .confirm = Localization::getText("ROOM.CHIP_SHORTSTAGE_GO_BANK"),
                .cancel = Localization::getText("HALL.GO_TO_STORE"),
                .callback = &onBankAnswer});
}

void offerStore() {
    openDialog({.message = Localization::getText("ROOM.NOT_ENOUGH_CHIPS"),
                .confirm = Localization::getText("ROOM.BUY_CHIPS"),
                .callback = &Utils::openChipShopHandler});
}

// Handed to the switch-room callback by confirmHandler(). The new entry keeps the origin of the
// earlier room request, if there is one.
void enterRoom() {
    EnterRoomData entry{.playNow = true};
    if (const auto request = model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA))
        entry.enterFrom = request->enterFrom;
    context().dispatchEventWith(CommandEventNames::PREPARE_LOGIN_ROOM, entry);
}

} // namespace

void BuyInDesk::setTable(const LoginSuccData& table) {
    _minBuyIn = table.minBuyIn;
    _maxBuyIn = table.maxBuyIn;
    _isNewcomerTable = table.tableLevel == LoginSuccData::ROOM_LEVEL_NEWER;
}

qint64 BuyInDesk::getDefaultBuyInChips() const {
    return BuyInRange(_minBuyIn, _maxBuyIn, userField("money").toLong()).defaultAmount();
}

// Stays silent when the bank is empty too, unlike offerWaysToPay(), which then offers the store.
void BuyInDesk::offerBankIfBroke() {
    if (userField("money").toLong() < cheapestBuyIn() && userField("bank_money").toLong() > 0)
        offerBank();
}

void BuyInDesk::buyDefaultAmountFor(int seatId) {
    if (admit())
        context().dispatchEventWith(CommandEventNames::USER_BUY_IN, {seatId, getDefaultBuyInChips()});
}

void BuyInDesk::chooseAmountFor(int seatId) {
    if (!admit())
        return;
    if (!_popUp)
        _popUp = make<BuyInPopUp>();
    // The pop-up is made once and reused, and it works out its range when it enters the stage, so
    // limits and seat must be set before it opens.
    _popUp->setLimits(_minBuyIn, _maxBuyIn);
    _popUp->setSeatId(seatId);
    _popUp->open();
}

bool BuyInDesk::admit() {
    const auto user = userData();
    // Without user data the purchase is dropped without a dialog.
    if (!user)
        return false;
    if (_isNewcomerTable && user->get("CANCEL_LEVEL_LIMIT").toInt() > 0) {
        openDialog({.message = Localization::getText("ROOM.ROOM_PREVENT_STEAT_STORE_LEVEL_LIMIT"),
                    .confirm = Localization::getText("COMMON.CONFIRM")});
        return false;
    }
    // Having exactly the minimum is enough.
    if (user->money() < _minBuyIn) {
        offerWaysToPay(user->money());
        return false;
    }
    return true;
}

void BuyInDesk::offerWaysToPay(qint64 money) {
    // The player could still afford a cheaper table: with 3000 chips, a minimum of 5000 here and
    // 1000 at the cheapest, he may buy chips or switch.
    if (money > cheapestBuyIn()) {
        openDialog({.message = Localization::getText("ROOM.NOT_ENOUGH_MONEY"),
                    .confirm = Localization::getText("ROOM.BUY_CHIPS"),
                    .cancel = Localization::getText("ROOM.SWITCH_TABLE"),
                    .callback = {this, &BuyInDesk::confirmHandler},
                    .cancelSP = true});
    } else if (money < cheapestBuyIn()) {
        // Here no table is within reach, so savings are offered before a purchase.
        if (userField("bank_money").toLong() > 0)
            offerBank();
        else
            offerStore();
    }
}

void BuyInDesk::confirmHandler(DialogCallback answer) {
    // The player may have left the room while the dialog was open; then neither answer applies.
    if (!model().getData(ModelKeys::USER_IN_ROOM))
        return;
    if (answer == DialogCallback::CONFIRM)
        openChipStore();
    else if (answer == DialogCallback::CANCEL)
        _switchRoom(&enterRoom);
}

} // namespace cardora
