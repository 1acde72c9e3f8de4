/*
 * Gives the rest of the program a static way to the action bar. It keeps no state of its own: each
 * call reaches one Layer for the current login, which holds the controls, the bar's logic, the
 * side views and the away notice, and passes the request to one of them. initialize has to come
 * before addEvents, because it supplies the table background that addEvents listens to.
 */
#include "features/actionbar/OperationManager.h"

#include "domain/room/LeaveSeatData.h"
#include "domain/room/LoginSuccData.h"
#include "features/actionbar/ActionBar.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/actionbar/side/AwayNotice.h"
#include "features/actionbar/side/SideViews.h"
#include "framework/support/Singleton.h"

namespace cardora {

namespace {

// The order of the members matters: the bar refers to the controls, and the views to both, so each
// must be built after what it refers to. Destruction runs the other way.
struct Layer {
    Ref<BarControls> controls = make<BarControls>();
    ActionBar bar{*controls};
    SideViews views{bar, *controls};
    AwayNotice away;
    Ref<DisplayObject> gameBackground;
};

Layer& layer() {
    return Singleton::ofThisLogin<Layer>();
}

ActionBar& bar() {
    return layer().bar;
}

} // namespace

void OperationManager::initialize(Sprite& screen, int childrenIndex, Table table) {
    layer().gameBackground = std::move(table.gameBackground);
    layer().away.setScreen(screen);
    bar().setPotSource(std::move(table.getTotalChipsInTable));
    screen.addChildAt(layer().controls, childrenIndex);
    // Puts the bar and its caseFlag back to the disabled case, whatever was shown before. This
    // case is accepted during the tutorial too.
    showDisabledCase();
}

void OperationManager::addEvents() {
    // Without a background the hands are still followed, but no double taps are heard.
    bar().listenTo(layer().gameBackground);
}

void OperationManager::removeEvents() {
    bar().stopListening();
    layer().away.dismiss();
}

void OperationManager::refresh() {
    // noteBet ignores bets that are not above the street's highest. Without this reset, a first
    // bet of 200 would be lost after a street that reached 800. The case, the ticks and the turn's
    // raise limits are not part of the street and stay.
    bar().street = {};
}

void OperationManager::cleanUp() {
    showDisabledCase();
    // Needed as well, because the disabled case hides the boxes without clearing their ticks.
    bar().clearAutoAction();
    layer().views.cancelBuyInAgain();
}

Ref<Sprite> OperationManager::buttonContainer() {
    return layer().controls;
}

BarControls& OperationManager::controls() {
    return *layer().controls;
}

BarCase OperationManager::currentCase() {
    return bar().currentCase();
}

BarCase OperationManager::caseFlag() {
    return bar().caseFlag;
}

void OperationManager::setCaseFlag(BarCase next) {
    bar().caseFlag = next;
}

void OperationManager::applyCaseFlag() {
    // If a waiting case is refused during the tutorial, the flag keeps its value and can be
    // applied later.
    bar().show(bar().caseFlag);
}

void OperationManager::showDisabledCase() {
    bar().show(BarCase::Disabled);
}

void OperationManager::showEnabledCase1() {
    bar().show(BarCase::CanCheck);
}

void OperationManager::showEnabledCase2() {
    bar().show(BarCase::CallIsAllIn);
}

void OperationManager::showEnabledCase3() {
    bar().show(BarCase::MustCall);
}

void OperationManager::showEnabledCase4() {
    bar().show(BarCase::Waiting);
}

void OperationManager::showEnabledCase5() {
    bar().show(BarCase::WaitingBehind);
}

AutoAction OperationManager::currentCheckFlag() {
    // Only reads the tick; applyAutoOperation is what uses it up.
    return bar().autoAction();
}

void OperationManager::applyAutoOperation() {
    bar().applyAutoAction();
}

void OperationManager::handleLoginSucc(const LoginSuccData& snapshot) {
    controls().raiseSlider->setSmallBlind(snapshot.smallBlind);
    bar().setTurn(snapshot.callNeedChips, snapshot.minRaiseChips, snapshot.maxRaiseChips);
}

void OperationManager::setOperationTurnToData(qint64 callNeedChips, qint64 minRaiseChips,
                                              qint64 maxRaiseChips) {
    bar().setTurn(callNeedChips, minRaiseChips, maxRaiseChips);
}

qint64 OperationManager::myBetInChips() {
    return bar().street.myBetInChips;
}

void OperationManager::setMyBetInChips(qint64 chips) {
    // Only stores the amount. The need to call is worked out when noteBet next sees a higher bet,
    // so the own bet goes in first: 100 here and then a highest bet of 300 leave 200 to call.
    bar().street.myBetInChips = chips;
}

qint64 OperationManager::currentMaxBetInChips() {
    return bar().street.currentMaxBetInChips;
}

void OperationManager::setCurrentMaxBetInChips(qint64 chips) {
    // More than a setter: a higher bet also clears a ticked automatic call and rewrites the call
    // labels.
    bar().noteBet(chips);
}

void OperationManager::setCurrentMaxRaiseChips(qint64 chips) {
    // A step of 200 after one of 500 leaves 500; only refresh brings it down.
    bar().street.currentMaxRaiseChips = std::max(bar().street.currentMaxRaiseChips, chips);
}

qint64 OperationManager::currentMaxRaiseChips() {
    return bar().street.currentMaxRaiseChips;
}

bool OperationManager::hasRaise() {
    return bar().street.hasRaise;
}

void OperationManager::setHasRaise(bool raised) {
    bar().street.hasRaise = raised;
}

bool OperationManager::isSelfFold() {
    return bar().street.isSelfFold;
}

void OperationManager::showQuickSitdownBtn() {
    layer().views.offerSeat();
}

void OperationManager::showBuyInAgainBtn() {
    layer().views.offerBuyInAgain();
}

void OperationManager::showShowHandCardBtn() {
    layer().views.offerToShowCards();
}

void OperationManager::showRoomTip() {
    layer().views.showTips();
}

void OperationManager::setRoomInfoLabel(int tid, qint64 smallBlind) {
    layer().views.setRoomInfo(tid, smallBlind);
    layer().away.setTable(tid);
}

void OperationManager::userAFK(const LeaveSeatData& away) {
    layer().away.onSeatAway(away.seatId);
}

void OperationManager::selfStoodUp() {
    layer().away.dismiss();
}

bool OperationManager::selfAFK() {
    return layer().away.isShown();
}

} // namespace cardora
