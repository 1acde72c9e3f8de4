/*
 * Ties a pop-up's time on the stage to the shared state around it. Going on stage starts listening
 * for the forced leave and sets the flag; coming off undoes both, so reopening starts afresh. A
 * subclass has to add a close button before `layOutFrame` runs, because the layout moves it
 * without a check.
 */
#include "ui/popups/FramedPopUp.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/buttons/CloseButton.h"
#include "ui/popups/OwnTurnGiveWay.h"

namespace cardora {

namespace {
constexpr double HEADER_LIGHT_ALPHA = 0.6;
constexpr double INNER_PANEL_INSET = 4;
} // namespace

// The scaled size is cut to whole pixels: 100.7 becomes 100.
FramedPopUp::FramedPopUp(double popUpWidth, double popUpHeight)
    : POPUP_WIDTH(int(layoutScale(popUpWidth))), POPUP_HEIGHT(int(layoutScale(popUpHeight))) {
    addedToStage.add({this, &FramedPopUp::addToStageHandler});
    removedFromStage.add({this, &FramedPopUp::removeFromStageHandler});
}

void FramedPopUp::open() {
    popUpManager().addPopUp(refTo(this));
}

void FramedPopUp::addToStageHandler() {
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM,
                               {this, &FramedPopUp::onPassiveLeaveRoom});
    model().setData(ModelKeys::HAS_POP_UP, true);
}

void FramedPopUp::removeFromStageHandler() {
    context().removeEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM,
                                  {this, &FramedPopUp::onPassiveLeaveRoom});
    model().setData(ModelKeys::HAS_POP_UP, false);
}

void FramedPopUp::giveWayToTheOwnTurn() {
    cardora::giveWayToTheOwnTurn(*this, {this, [this] {
                                             // The turn may come while the pop-up is closed, and
                                             // then there is nothing to close. Going through the
                                             // virtual handler keeps a subclass's own closing
                                             // steps.
                                             if (isOpen())
                                                 closeButtonHandler();
                                         }});
}

void FramedPopUp::closeButtonHandler() {
    removeFromParent();
}

void FramedPopUp::onPassiveLeaveRoom() {
    removeFromParent();
}

void FramedPopUp::layOutFrame() {
    setSize(frameArea().size());
    closeButton->centerAt(frameArea().topRight());
}

void FramedPopUp::addCloseButton(const Ref<Button>& button) {
    closeButton = button;
    closeButton->setName("close");
    closeButton->triggered.add({this, &FramedPopUp::closeButtonHandler});
    addChild(closeButton);
}

void FramedPopUp::addCloseButton() {
    addCloseButton(makeCloseButton());
}

Ref<DisplayObject> FramedPopUp::addHeaderLight() {
    const auto light = add<Image>("match-top-light");
    light->setAlpha(HEADER_LIGHT_ALPHA);
    return light;
}

QRectF FramedPopUp::innerArea(double headerHeight, double bottomHeight) const {
    const double inset = layoutScale(INNER_PANEL_INSET);
    // The band heights arrive already scaled; only the inset is scaled here. At scale 1, a 640 by
    // 420 frame with bands of 64 and 16 leaves 632 by 340.
    return frameArea() - Padding(inset, headerHeight, inset, bottomHeight);
}

} // namespace cardora
