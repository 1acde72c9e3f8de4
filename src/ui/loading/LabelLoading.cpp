/*
 * Builds a veil, a status line on a plate, moving dots and, if wanted, a line of advice near the
 * bottom. Entering or leaving a table sets the status and moves on to the next tip, while a login
 * sets the status alone. Going on and off the stage sends an event each, so listeners hear of it
 * whoever adds or removes the view.
 */
#include "ui/loading/LabelLoading.h"

#include "domain/UIEventNames.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Random.h"
#include "platform/display/NineSliceImage.h"
#include "platform/display/Quad.h"
#include "platform/widgets/Label.h"
#include "ui/loading/MovingDots.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr char TIPS[] = "COMMON.TIPS_TEXT_ARR";

constexpr Color VEIL_COLOR = 0x333333;
constexpr double VEIL_ALPHA = 0.6;
constexpr double TEXT_SIZE = 24;
constexpr QRectF PLATE_CENTER{16, 16, 8, 8};
constexpr QMarginsF PLATE_MARGINS{16, 8, 16, 8};
constexpr double STATUS_ABOVE_MIDDLE = 16;
constexpr double DOTS_BELOW_MIDDLE = 20;
constexpr Color TIP_COLOR = 0x486DA4;
constexpr double TIP_SIDE_MARGIN = 40;
constexpr double TIP_BOTTOM_MARGIN = 32;

// The default renderer draws it, in the kind of style that the language's way of drawing text takes.
TextFormat centredFormat(Color color) {
    return textStyles().style(TEXT_SIZE, color, TextStyleSource::Centred);
}

QPointF belowMiddle(double distance) {
    return {stageWidth() / 2, stageHeight() / 2 + layoutScale(distance)};
}

// Reads the label's bounds as they are now, so the label must have its text and its place before
// this is called.
void layBehind(NineSliceImage& plate, const Label& label) {
    const QRectF area = label.bounds() + layoutScale(PLATE_MARGINS);
    plate.setPosition(area.topLeft());
    plate.setSize(area.size());
}

} // namespace

LabelLoading::LabelLoading(bool needTips) {
    add<Quad>(stageWidth(), stageHeight(), VEIL_COLOR)->setAlpha(VEIL_ALPHA);
    _plate = add<NineSliceImage>("room-label-loading-background", PLATE_CENTER);
    _status = add<Label>(QString(), centredFormat(WHITE));
    add<MovingDots>()->centerAt(belowMiddle(DOTS_BELOW_MIDDLE));
    // Otherwise the tip's label and plate stay null and the list of tips stays empty.
    if (needTips && Localization::hasArray(TIPS))
        addTipLine();

    addedToStage.add({this, [] { context().dispatchEventWith(UIEventNames::SHOW_LABEL_LOADING); }});
    removedFromStage.add({this, [] { context().dispatchEventWith(UIEventNames::REMOVE_LABEL_LOADING); }});
}

void LabelLoading::addTipLine() {
    _tipsArr = Localization::getStringArray(TIPS);
    // Only the start is random; from there the tips follow in the order of the list.
    _startIndex = Random::shared().below(int(_tipsArr.size()));
    _tipPlate = add<NineSliceImage>("room-label-loading-tip-background", PLATE_CENTER);
    _tipPlate->setVisible(!_tipsArr.isEmpty());
    _tip = add<Label>(QString(), centredFormat(TIP_COLOR));
    _tip->setMaxWidth(stageWidth() - 2 * layoutScale(TIP_SIDE_MARGIN));
    _tip->setWordWrap(true);
}

void LabelLoading::enterRoom() {
    showStatus("ROOM.ENTER_GAME");
    showNextTip();
}

void LabelLoading::leaveRoom() {
    showStatus("ROOM.LEAVE_GAME");
    showNextTip();
}

void LabelLoading::loginGame() {
    showStatus("LOGIN.LOGIN_GAME");
}

void LabelLoading::showStatus(const char* textId) {
    // The text comes first, because centring and the plate both depend on the label's new size.
    _status->setText(Localization::getText(textId));
    _status->centerAt(belowMiddle(-STATUS_ABOVE_MIDDLE));
    layBehind(*_plate, *_status);
}

void LabelLoading::showNextTip() {
    // This must stay ahead of the lines below, which use a label that exists only when the tip
    // line was added.
    if (_tipsArr.isEmpty())
        return;
    _tip->setText(Localization::getText("COMMON.SMALL_TIPS", _tipsArr[_startIndex]));
    // Wraps round at the end: three tips that start at index 2 come as 2, 0, 1.
    _startIndex = (_startIndex + 1) % int(_tipsArr.size());

    const QRectF aboveMargin(0, 0, stageWidth(), layoutBottom(layoutScale(TIP_BOTTOM_MARGIN)));
    // Aligned to the area's lower edge, so a tip of several lines grows upwards and keeps the
    // bottom margin.
    placeIn(*_tip, aboveMargin, Align::Center, Align::End);
    layBehind(*_tipPlate, *_tip);
}

} // namespace cardora
