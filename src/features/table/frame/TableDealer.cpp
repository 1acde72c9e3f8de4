/*
 * Shows the dealer in the middle of the table, lets her speak in a timed bubble and opens her
 * pop-up on a tap. The chosen or default dealer reaches her through dealerUpdate, while a dealer
 * action passes through showDealerAction to say. The pop-up and the bubble are made at their first
 * use, placed once and kept for later. While the pop-up is open, a handler on the stage watches
 * for touches that begin outside it.
 */
#include "features/table/frame/TableDealer.h"

#include "domain/AppState.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/Dealer.h"
#include "domain/room/LoginSuccData.h"
#include "features/chat/ChatBubble.h"
#include "features/dealer/DealerButtonGroup.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "ui/hints/NewerTipManager.h"
#include "util/DealerUtil.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"
#include "util/sound/VoiceIds.h"
#include "util/sound/VoiceManager.h"

namespace cardora {

namespace {

constexpr char PHRASES[] = "ROOM.DEALER_SPEEK_ARRAY";
constexpr char NEWER_TIP[] = "changeDealer";
constexpr QSizeF NEWER_TIP_SIZE{156, 172};
constexpr QPointF POP_UP_OFFSET{0, 20};
constexpr QPointF BUBBLE_OFFSET{28, -96};
constexpr double BUBBLE_TEXT_WIDTH = 148;
constexpr auto SPEECH = 4s;

// Outside the tutorial the status object is not read at all. During it, a tap counts only while
// the tutorial is waiting for one on the dealer.
bool tutorialForbidsTap() {
    return isTutoriaRunning() && !model().getData(ModelKeys::USER_IN_TUTOTIA)->isListenerOfDealerClick;
}

} // namespace

TableDealer::TableDealer(double tableWidth) : _tableWidth(tableWidth) {
    touched.add({this, &TableDealer::dealerTouchHandler});
    // The words leave with the table: the delay that takes them away ends with the login, and a login that
    // ends meanwhile would leave them naming its player at the next account's table.
    removedFromStage.add({this, &TableDealer::fallSilent});
    context().addEventListener(UIEventNames::CONFIRM_DEALER_INFO, {this, &TableDealer::dealerUpdate});
    context().addEventListener(UIEventNames::SHOW_DEALER_ACTION, {this, &TableDealer::showDealerAction});
    model().watchProperty(ModelKeys::USER_DATA, "defaultHeguan",
                          {this, [this] { dealerUpdate(DealerUtil::deafaultId()); }});

    const QSizeF tip = layoutScale(NEWER_TIP_SIZE);
    // This tip has no target object, so it gets an area instead: centred across the screen and
    // starting at its upper edge.
    const QRectF tipArea(QPointF((stageWidth() - tip.width()) / 2, 0), tip);
    NewerTipManager::instance().registerNewerTip(ScreenNames::GAME_ROOM, NEWER_TIP, NewerTipDirection::LEFT,
                                                 {}, tipArea);
}

// The order matters: centring uses the width, which has to be that of the new picture. The height
// on the screen also depends on the dealer's id.
void TableDealer::dealerUpdate(int dealerId) {
    setTexture(DealerUtil::getDealerTexture(dealerId, true));
    readjustSize();
    setPosition(layoutCenter(0, _tableWidth, width()), DealerUtil::getRoomDealerY(dealerId));
}

// Reads the parent's y, so she must already have a parent. Only the offset is scaled: {0, 20}
// gives the middle of the screen, 20 design pixels below the parent's y.
QPointF TableDealer::fromTableTop(QPointF offset) const {
    return QPointF(stageWidth() / 2, parent()->y()) + layoutScale(offset);
}

void TableDealer::dealerTouchHandler(const Touch& touch) {
    if (tutorialForbidsTap())
        return;
    // Comes after the tutorial check, so a touch that the tutorial forbids here still travels on.
    touch.stopPropagation();
    if (touch.began())
        NewerTipManager::instance().finishNewerTip(ScreenNames::GAME_ROOM, NEWER_TIP);
    // At a match table a tap still finishes the newcomer's tip above, but no pop-up opens.
    if (Utils::checkClick(touch, *this) && !LoginSuccData::isMatch(SeatManager::roomType()))
        openPopUp();
}

void TableDealer::openPopUp() {
    if (!_dealerButtonGroup) {
        _dealerButtonGroup = make<DealerButtonGroup>();
        _dealerButtonGroup->setPosition(fromTableTop(POP_UP_OFFSET));
        // Added inside this block so that it is registered once, together with the only group ever
        // made.
        removedFromStage.add({_dealerButtonGroup.get(), &DealerButtonGroup::removeFromParent});
    }
    // A tap on her while the pop-up is open must not count in the statistics, or report to the
    // tutorial, a second time.
    if (_dealerButtonGroup->isOnStage())
        return;
    AnalysisUtil::onEvent(AnalysisEventIds::ROOM_DEALER);
    _dealerButtonGroup->dealerButtonGroupShow();
    stage().touched.add({this, &TableDealer::closePopUpUnlessWithin});
    context().dispatchEventWith(CommandEventNames::TUTORIA_USER_CLICKED_DEALER);
}

// Only the start of a touch closes the pop-up, so a drag that began inside may end outside. The
// group exists here, because openPopUp makes it before adding this handler.
void TableDealer::closePopUpUnlessWithin(const Touch& touch) {
    if (touch.began() && !_dealerButtonGroup->contains(touch.target))
        closePopUp();
}

bool TableDealer::closePopUp() {
    // The group is still null if she has never been tapped, which counts as closed.
    if (!_dealerButtonGroup || !_dealerButtonGroup->isOnStage())
        return false;
    _dealerButtonGroup->dealerButtonGroupHide();
    stage().touched.remove({this, &TableDealer::closePopUpUnlessWithin});
    return true;
}

void TableDealer::showDealerAction(const DealerAction& action) {
    // An action that arrives while she is off the stage or the app is in the background is
    // dropped, not kept for later.
    if (!isOnStage() || isAppDeactivated())
        return;
    const int phraseCount = int(Localization::getArray(PHRASES).size());
    // Without a given index a random phrase is drawn. The index is settled once, so that the voice
    // and the words below belong to the same phrase.
    const int index = action.textIndex ? *action.textIndex : Random::shared().below(phraseCount);
    // The voice is for the player's own action alone; for the others at the table there is just
    // the bubble.
    if (const auto user = userData(); user && action.seatUid == user->uid())
        VoiceManager::play(VoiceIds::dealerVoice(index));
    say(Localization::getArrayText(PHRASES, index, action.userName));
}

void TableDealer::say(const QString& words) {
    if (!_dealerChatBubble) {
        _dealerChatBubble = make<ChatBubble>(ChatBubble::LEFT_FRAME, QString(), BUBBLE_TEXT_WIDTH);
        _dealerChatBubble->setPosition(fromTableTop(BUBBLE_OFFSET));
    }
    _dealerChatBubble->setChatText(words);
    AnimationManager::addChild(_dealerChatBubble);
    // Each phrase gets its full four seconds. If a second one comes three seconds after the first,
    // the old delay is cancelled and the bubble goes seven seconds after the first phrase, not
    // four.
    _silence.cancel();
    _silence = delayedCall(SPEECH, {this, &TableDealer::fallSilent});
}

// Runs when the delay ends and also when she leaves the stage, so it cancels a delay that may
// still be pending and allows for a bubble that was never made.
void TableDealer::fallSilent() {
    _silence.cancel();
    if (_dealerChatBubble)
        _dealerChatBubble->removeFromParent();
}

} // namespace cardora
