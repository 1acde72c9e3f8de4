/*
 * Chooses which side controls the bar shows and handles their taps. Buying in again takes several
 * steps: it asks to stand up, waits for the matching stand-up data, pauses, and then asks for the
 * same seat. _oldSeatId carries the seat through these steps, and cancelBuyInAgain() can stop them
 * at the wait or in the pause.
 */
#include "features/actionbar/side/SideViews.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/room/RequestBuyInData.h"
#include "domain/room/UserStandUpData.h"
#include "features/actionbar/ActionBar.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/controls/RoomTip.h"
#include "features/actionbar/controls/TwoLinesLabelButton.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "util/Formatter.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr Duration SHOW_CARDS_OFFER = 3500ms;
constexpr Duration RETAKE_DELAY = 600ms;

// The own cards are lifted, and then laid side by side on the table.
constexpr Duration LIFT_TIME = 100ms;
constexpr Duration LAY_TIME = 250ms;
constexpr double LIFTED_SCALE = 1.2;
constexpr double LAID_SCALE = 0.8;
constexpr double LAID_Y = -80;
constexpr double LAID_CARD_X[] = {-36, 76};

// Lifting takes the first 100 ms and laying down the next 250 ms. The move spans both, so that it
// ends together with the shrinking and the spreading of the cards, at 350 ms. LAID_CARD_X has two
// places, so a hand may hold two cards at most.
void layOnTable(const Ref<HandCard>& hand) {
    tween(hand, LIFT_TIME).scale(LIFTED_SCALE);
    tween(hand, LIFT_TIME + LAY_TIME).moveTo({UserSeat::SEAT_WIDTH / 2.0, layoutScale(LAID_Y)});
    tween(hand, LAY_TIME).delay(LIFT_TIME).scale(LAID_SCALE);
    for (std::size_t index = 0; index < hand->handCardV().size(); ++index)
        tween(hand->handCardV()[index], LAY_TIME).delay(LIFT_TIME).x(layoutScale(LAID_CARD_X[index]));
}

} // namespace

SideViews::SideViews(ActionBar& bar, BarControls& controls) : _bar(bar), _controls(controls) {
    controls.quickSitdownButton->triggered.add(&SeatManager::playNowSitDown);
    controls.buyInAgainButton->triggered.add({this, &SideViews::buyInAgain});
    controls.showHandCardButton->triggered.add({this, &SideViews::showSelfHandCard});
}

void SideViews::offerSeat() {
    const qint64 chips = SeatManager::getDefaultBuyInChips();
    // A buy-in of 0 means there is nothing to offer, and the bar is disabled instead.
    if (chips == 0)
        return _bar.show(BarCase::Disabled);
    _controls.quickSitdownButton->setBuyInChips(chips);
    _bar.showView({_controls.quickSitdownButton, _controls.roomInfoLabel});
}

void SideViews::offerBuyInAgain() {
    _controls.buyInAgainButton->setBuyInChips(SeatManager::selfBuyInChips());
    _bar.showView({_controls.buyInAgainButton, _controls.roomInfoLabel});
}

void SideViews::offerToShowCards() {
    _bar.showView({_controls.showHandCardButton, _controls.roomInfoLabel});
    // The offer lapses after 3.5 seconds if the player does not take it.
    _bar.disableAfter(SHOW_CARDS_OFFER);
}

void SideViews::showTips() {
    _bar.showView({_controls.roomTip});
}

void SideViews::setRoomInfo(int tableId, qint64 smallBlind) {
    // The big blind is taken as twice the small one: 50 is shown with 100.
    _controls.roomInfoLabel->setText(Localization::getText("ROOM.MULTILINE_ROOM_INFO", tableId,
                                                           Formatter::formatBigNumber(smallBlind),
                                                           Formatter::formatBigNumber(2 * smallBlind)));
}

void SideViews::buyInAgain() {
    // The seat is noted while the player still sits in it, since both later steps need its number.
    _oldSeatId = SeatManager::selfSeatId();
    // The watcher is in place before the request goes out, so that even an immediate answer
    // reaches it.
    model().watchData(ModelKeys::ROOM_USER_STAND_UP_DATA, {this, &SideViews::userStandUp}, false);
    context().dispatchEventWith(CommandEventNames::USER_STAND_UP);
}

void SideViews::userStandUp(const Ref<UserStandUpData>& standUp) {
    // Other players stand up too. Their data, or none at all, leaves the watcher waiting for the
    // own seat.
    if (!standUp || standUp->seatId != _oldSeatId)
        return;
    // Ends the watch, so that a later stand-up from this seat does not start another buy-in. It
    // also cancels the timeout, and so must run before the new one is set.
    cancelBuyInAgain();
    _bar.show(BarCase::Disabled);
    _buyInAgainTimeout = setTimeout(RETAKE_DELAY, {this, &SideViews::retakeSeat});
}

void SideViews::retakeSeat() {
    // The chips are read when the delay is over, not at the tap.
    context().dispatchEventWith(CommandEventNames::USER_BUY_IN,
                                RequestBuyInData{_oldSeatId, SeatManager::selfBuyInChips()});
}

// Covers both stages: the watcher while the stand-up is awaited, and the timeout while the pause
// runs.
void SideViews::cancelBuyInAgain() {
    model().clearWatcher(ModelKeys::ROOM_USER_STAND_UP_DATA, {this, &SideViews::userStandUp});
    _buyInAgainTimeout.cancel();
}

void SideViews::showSelfHandCard() {
    // The bar is disabled first, which takes the offer away once it is accepted. Without an own
    // seat no cards move, but the sound and the request still go out.
    _bar.show(BarCase::Disabled);
    if (const auto seat = SeatManager::getSelfSeat())
        layOnTable(seat->handCard());
    SoundManager::playSound(Sounds::ShowHandCard);
    context().dispatchEventWith(CommandEventNames::ROOM_SHOW_HAND_CARD);
}

} // namespace cardora
