/*
 * Decides which three controls stand on the bar and turns button presses, ticked boxes and double
 * taps into one kind of request. setTurn and noteBet bring in the amounts and rewrite labels, show
 * picks the controls for a case, and the handlers all end in send, which dispatches the request
 * and moves to the next case at once. Showing a set of controls enables its buttons again and
 * cancels the pending timeout, so disabling a button or starting a timeout has to come afterwards.
 */
#include "features/actionbar/ActionBar.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/controls/OperationCheck.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "util/Formatter.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

/// An action tapped later than this before the turn's end might not reach the server in time.
constexpr Duration TURN_MARGIN = 500ms;

// Thai and Indonesian keep the word and the amount on one line, with a space between; other
// locales put the amount on a second line.
QString raiseLabelFor(qint64 chips) {
    const QString locale = Localization::currentLocaleId();
    const QChar separator = locale == "th_TH" || locale == "id_ID" ? u' ' : u'\n';
    return Localization::getText("ROOM.RAISE") + separator + Formatter::formatChips(chips);
}

} // namespace

ActionBar::ActionBar(BarControls& controls) : _controls(controls) {
    controls.checkButton->triggered.add({this, &ActionBar::checkButtonHandler});
    controls.foldButton->triggered.add({this, &ActionBar::foldButtonHandler});
    controls.callButton->triggered.add({this, &ActionBar::callButtonHandler});
    controls.raiseButton->triggered.add({this, &ActionBar::raiseButtonHandler});
    // The confirm button goes to the slider first. The slider's chosen signal then brings the
    // amount back to raiseOperation.
    controls.confirmButton->triggered.add(
        {controls.raiseSlider.get(), &RaiseSlider::raiseButtonTriggeredHandler});
    controls.raiseSlider->chosen.add({this, &ActionBar::raiseOperation});
    // The stakes are given as a function, so each call reads the pot, the street and the seat's
    // chips as they are then. The pot counts as 0 until setPotSource has been called.
    controls.raiseSlider->setStakesSource([this] {
        return RaiseSlider::Stakes{.pot = _pot ? _pot() : 0,
                                   .largestStep = street.currentMaxRaiseChips,
                                   .seatChips = SeatManager::selfSeatChips()};
    });
    _doubleTap.tappedTwice.add({this, &ActionBar::onDoubleTap});
}

void ActionBar::listenTo(const Ref<DisplayObject>& gameBackground) {
    // The boxes can still be ticked while the last cards of a finished hand are turned.
    model().watchData(ModelKeys::ROOM_GAME_START_DATA, {this, &ActionBar::clearAutoAction}, false);
    model().watchData(ModelKeys::ROOM_GAME_OVER_DATA, {this, &ActionBar::clearAutoAction}, false);
    if (gameBackground)
        _doubleTap.listenTo(*gameBackground);
}

// The key and handler pairs must match those in listenTo, or a watcher stays behind.
void ActionBar::stopListening() {
    model().clearWatcher(ModelKeys::ROOM_GAME_START_DATA, {this, &ActionBar::clearAutoAction});
    model().clearWatcher(ModelKeys::ROOM_GAME_OVER_DATA, {this, &ActionBar::clearAutoAction});
    _doubleTap.stopListening();
}

void ActionBar::show(BarCase next) {
    using enum BarCase;
    // Relies on the order of BarCase: Waiting and WaitingBehind come last. During the tutorial
    // both are refused, and the case and caseFlag stay as they were.
    if (next >= Waiting && isTutoriaRunning())
        return;
    caseFlag = _currentCase = next;

    // With a single possible raise equal to the call, say both 300, the raise button would only
    // repeat the call button, so MustCall disables it. The call amount comes from noteBet, which
    // therefore has to run before this.
    const bool raiseIsTheCall =
        hasOnlyOneRaise() && _controls.raiseSlider->minRaiseChips() == street.myCallNeedChips;
    switch (next) {
    case Disabled: return showDisabled();
    case CanCheck: return showTurn(_controls.checkButton, true);
    case CallIsAllIn: return showTurn(_controls.callButton, false);
    case MustCall: return showTurn(_controls.callButton, !raiseIsTheCall);
    case Waiting: return showBoxes(_controls.autoCheckButton, false);
    // Once the player is behind, only the tick to call any amount survives; the others are
    // cleared. Waiting clears every tick.
    case WaitingBehind: return showBoxes(_controls.autoCallButton, autoAction() == AUTO_CALL_ANY_SELECTED);
    }
}

// The timeout of an earlier turn is cancelled first, or it would later replace these controls with
// the disabled case.
void ActionBar::showView(std::initializer_list<Ref<DisplayObject>> shown) {
    _operationTimeout.cancel();
    _controls.showOnly(shown);
}

void ActionBar::disableAfter(Duration delay) {
    _operationTimeout.cancel();
    _operationTimeout = setTimeout(delay, {this, [this] { show(BarCase::Disabled); }});
}

void ActionBar::showDisabled() {
    showView({_controls.checkButton, _controls.foldButton, _controls.raiseButton});
    _controls.checkButton->setEnabled(false);
    _controls.foldButton->setEnabled(false);
    disableRaise();
}

void ActionBar::showTurn(const Ref<DisplayObject>& checkOrCall, bool mayRaise) {
    showView({checkOrCall, _controls.foldButton, _controls.raiseButton});
    if (!mayRaise)
        disableRaise();
    // With a countdown of 10 seconds the buttons go dead after 9.5. This follows showView, which
    // would cancel the timeout again.
    if (userData() && !isTutoriaRunning())
        disableAfter(Seconds(SeatManager::countdown()) - TURN_MARGIN);
}

void ActionBar::showBoxes(const Ref<DisplayObject>& checkOrCall, bool keepsTick) {
    showView({checkOrCall, _controls.autoCheckOrFoldButton, _controls.autoCallAnyButton});
    if (!keepsTick)
        clearAutoAction();
}

// The plain label replaces an amount that setTurn may have written on the button.
void ActionBar::disableRaise() {
    _controls.raiseButton->setEnabled(false);
    _controls.raiseButton->setLabel(Localization::getText("ROOM.RAISE"));
}

bool ActionBar::hasOnlyOneRaise() const {
    return _controls.raiseSlider->minRaiseChips() == _controls.raiseSlider->maxRaiseChips();
}

// Works from the amount that setTurn stored, not from the street's own reckoning. A call of 500
// with 320 chips left gives 320.
qint64 ActionBar::affordableCall() const {
    return std::min(_callNeedChips, SeatManager::selfSeatChips());
}

void ActionBar::setTurn(qint64 callNeedChips, qint64 minRaiseChips, qint64 maxRaiseChips) {
    _callNeedChips = callNeedChips;
    _controls.raiseSlider->setMaxAndMinRaiseChips(minRaiseChips, maxRaiseChips);
    _controls.raiseButton->setLabel(hasOnlyOneRaise() ? raiseLabelFor(minRaiseChips)
                                                      : Localization::getText("ROOM.RAISE"));
}

void ActionBar::noteBet(qint64 chips) {
    // A bet that is not above the highest so far changes nothing, so the maximum never falls
    // before the street is reset.
    if (chips <= street.currentMaxBetInChips)
        return;
    // The tick was given for the old amount. Clearing it keeps a higher bet from being called
    // without the player's consent.
    if (autoAction() == AUTO_CALL_SELECTED)
        clearAutoAction();
    street.currentMaxBetInChips = chips;
    // A bet of 400 over an own bet of 100 needs 300, or 250 if the seat has only 250. The inner
    // max keeps the upper limit from falling below 0, which std::clamp does not allow.
    street.myCallNeedChips =
        std::clamp<qint64>(chips - street.myBetInChips, 0, std::max<qint64>(0, SeatManager::selfSeatChips()));
    if (street.myCallNeedChips == 0)
        return;
    const QString amount = Formatter::formatChips(street.myCallNeedChips);
    _controls.callButton->setLabel(Localization::getText("ROOM.CALL", amount));
    _controls.autoCallButton->setLabel(Localization::getText("ROOM.AUTO_CALL", amount));
}

AutoAction ActionBar::autoAction() const {
    return AutoAction(_controls.autoActions.selectedIndex());
}

void ActionBar::clearAutoAction() {
    _controls.autoActions.setSelectedIndex(AUTO_NOTHING);
}

void ActionBar::applyAutoAction() {
    // The tick is read before it is cleared, and cleared whether or not it can be carried out. If
    // the action no longer fits, nothing is sent and the turn is left to the player.
    const AutoAction ticked = autoAction();
    clearAutoAction();
    switch (ticked) {
    case AUTO_NOTHING: break;
    case AUTO_CHECK_SELECTED:
        if (!street.isBehind())
            checkButtonHandler();
        break;
    case AUTO_CHECK_OR_FOLD_SELECTED:
        if (street.isBehind())
            foldButtonHandler();
        else
            checkButtonHandler();
        break;
    case AUTO_CALL_ANY_SELECTED:
        // Uses the amount from setTurn, so that must have run for this turn. The plain automatic
        // call below uses the one from noteBet.
        if (affordableCall() != 0)
            callButtonHandler();
        break;
    case AUTO_CALL_SELECTED:
        if (street.myCallNeedChips != 0)
            raiseOperation(street.myCallNeedChips);
        break;
    }
}

void ActionBar::checkButtonHandler() {
    SoundManager::playSound(Sounds::Check);
    send({OperationRequestData::OP_TYPE_CHECK}, BarCase::Waiting);
    if (const auto seat = SeatManager::getSelfSeat())
        seat->showStatu(TableUserData::SEAT_CHECK);
}

void ActionBar::foldButtonHandler() {
    SoundManager::playSound(Sounds::Fold);
    // Set before the request goes out, so that whatever handles the event already finds the fold
    // marked as the player's own.
    street.isSelfFold = true;
    send({OperationRequestData::OP_TYPE_FOLD}, BarCase::Disabled);
    if (const auto seat = SeatManager::getSelfSeat()) {
        seat->handCard()->fadeHandCard();
        seat->fadeSeat();
        seat->showStatu(TableUserData::SEAT_FLOD);
    }
}

void ActionBar::callButtonHandler() {
    raiseOperation(affordableCall());
}

// Calls and raises share one request type; only the number of chips tells them apart.
void ActionBar::raiseOperation(qint64 raiseChips) {
    send({OperationRequestData::OP_TYPE_CALL, raiseChips}, BarCase::Waiting);
}

void ActionBar::raiseButtonHandler() {
    if (hasOnlyOneRaise())
        return raiseOperation(_controls.raiseSlider->minRaiseChips());
    // The confirm button takes the raise button's slot. The case and its running timeout are
    // untouched, and the next showOnly undoes the swap.
    _controls.raiseSlider->open();
    _controls.confirmButton->setVisible(true);
    _controls.raiseButton->setVisible(false);
}

void ActionBar::onDoubleTap() {
    // The check button is hidden when there is a bet to call and disabled in the disabled case, so
    // a double tap does nothing in either.
    if (_controls.checkButton->isVisible() && _controls.checkButton->isEnabled())
        checkButtonHandler();
}

void ActionBar::send(const OperationRequestData& request, BarCase next) {
    SoundManager::cancelAlertSound();
    context().dispatchEventWith(CommandEventNames::PLAY_CARD_OPERATION, request);
    SeatManager::stopSeatTimer();
    // Shown without waiting for an answer, which also cancels the turn's timeout. In the tutorial
    // a waiting case is refused here, so the bar stays as it is.
    show(next);
}

} // namespace cardora
