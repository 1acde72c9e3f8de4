/*
 * Builds all the bar's controls once and sets them in three slots, a right-hand column and two
 * plates. Several controls share a place, and from then on only their visibility changes. showOnly
 * is the way to switch between sets: it hides what is not named, makes newly shown buttons refuse
 * taps for a moment, and leaves every button enabled, so a caller that wants one disabled must do
 * that after it.
 */
#include "features/actionbar/BarControls.h"

#include "features/actionbar/BarMetrics.h"
#include "features/actionbar/controls/BarSkins.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/controls/OperationCheck.h"
#include "features/actionbar/controls/RoomTip.h"
#include "features/actionbar/controls/TwoLinesLabelButton.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/core/Clock.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

enum Slot { LEFT, MIDDLE, RIGHT };

// These lengths are in layout units and go through layoutScale before use.
constexpr double ABOVE_BOTTOM = 82;
constexpr QPointF SLIDER_OFFSET{-1, -548};
constexpr QPointF PLATE_INSET{4, 6};
constexpr double ICON_GAP = 14;
constexpr double ROOM_INFO_SIZE = 22;

// The control becomes a child of the bar, so showOnly governs it too. Only x is set here.
template <class Control>
Ref<Control> addInSlot(Sprite& bar, Slot slot, const QString& label) {
    const auto control = bar.add<Control>(label);
    control->setX(BarMetrics::slotX(slot));
    return control;
}

/// A button that has just been hidden lets go of the finger that rests on it, so that lifting it does
/// nothing.
void renew(DisplayObject& control) {
    if (auto* const button = dynamic_cast<Button*>(&control)) {
        // A hidden button goes off and on again, which makes it drop its touch; a visible one is
        // not switched off. Both end up enabled.
        button->setEnabled(button->isVisible());
        button->setEnabled(true);
    } else if (auto* const wide = dynamic_cast<TwoLinesLabelButton*>(&control); wide && !wide->isVisible()) {
        wide->letGo();
    }
}

// A control that is neither kind of button passes through without a guard.
void guard(DisplayObject& control, Duration takesTapsFrom) {
    if (auto* const button = dynamic_cast<Button*>(&control))
        button->refuseTouchesBefore(takesTapsFrom);
    else if (auto* const wide = dynamic_cast<TwoLinesLabelButton*>(&control))
        wide->refuseTouchesBefore(takesTapsFrom);
}

double rightColumnX() {
    return BarMetrics::barWidth() - BarMetrics::sideColumnWidth();
}

} // namespace

BarControls::BarControls() : raiseSlider(add<RaiseSlider>()) {
    setPosition(BarMetrics::barLeft(), layoutBottom(layoutScale(ABOVE_BOTTOM)));
    raiseSlider->setPosition(QPointF(BarMetrics::slotX(RIGHT), 0) + layoutScale(SLIDER_OFFSET));
    addActionButtons();
    addAutoActions();
    addRightColumn();
    addPlates();
}

// Check and call share the left slot, raise and confirm the right one, so only one of each pair
// should be visible at a time.
void BarControls::addActionButtons() {
    checkButton = addInSlot<OperationButton>(*this, LEFT, Localization::getText("ROOM.CHECK"));
    callButton = addInSlot<OperationButton>(*this, LEFT, Localization::getText("ROOM.CALL", ""));
    foldButton = addInSlot<OperationButton>(*this, MIDDLE, Localization::getText("ROOM.FOLD"));
    raiseButton = addInSlot<OperationButton>(*this, RIGHT, Localization::getText("ROOM.RAISE"));
    confirmButton = addInSlot<OperationButton>(*this, RIGHT, Localization::getText("ROOM.CONFIRM"));
}

void BarControls::addAutoActions() {
    const auto addBox = [this](Slot slot, const QString& label) {
        const auto box = addInSlot<OperationCheck>(*this, slot, label);
        autoActions.add(box);
        return box;
    };
    // The order of these four calls gives the boxes their indexes 0 to 3, which must match
    // AutoAction. If two were swapped, a tick would carry out the other's action.
    autoCheckButton = addBox(LEFT, Localization::getText("ROOM.AUTO_CHECK"));
    autoCheckOrFoldButton = addBox(MIDDLE, Localization::getText("ROOM.CHECK_OR_FOLD"));
    autoCallAnyButton = addBox(RIGHT, Localization::getText("ROOM.CALL_ANY"));
    autoCallButton = addBox(LEFT, Localization::getText("ROOM.AUTO_CALL", ""));
}

void BarControls::addRightColumn() {
    showHandCardButton = add<DynamicHitAreaButton>(BarSkins::BLUE_UP, BarSkins::BLUE_DOWN);
    showHandCardButton->setIcon("room-show-hand-card-icon");
    showHandCardButton->setGap(layoutScale(ICON_GAP));
    showHandCardButton->setLabel(Localization::getText("ROOM.SHOW_HAND_CARD"),
                                 textStyles().middleLightTextFormat);
    showHandCardButton->setSize(BarMetrics::sideColumnWidth(), BarMetrics::barHeight());
    // The three buttons of this column stand at the same x, so two shown together would overlap.
    showHandCardButton->setX(rightColumnX());

    quickSitdownButton =
        add<TwoLinesLabelButton>(Localization::getText("ROOM.PLAY_NOW"), "room-quick-sit-icon");
    quickSitdownButton->setX(rightColumnX());
    buyInAgainButton =
        add<TwoLinesLabelButton>(Localization::getText("ROOM.BUY_IN_AGAIN"), "room-buy-in-again-icon");
    buyInAgainButton->setX(rightColumnX());
}

void BarControls::addPlates() {
    const QPointF inset = layoutScale(PLATE_INSET);
    // The plate starts one inset in and ends two insets before the right column: with an inset of
    // 4 it runs from 4 to 8 short of the column.
    roomInfoLabel = add<TextPlate>(rightColumnX() - 3 * inset.x(), ROOM_INFO_SIZE);
    roomInfoLabel->setPosition(inset);
    roomTip = add<RoomTip>(BarMetrics::barWidth() - 2 * inset.x());
    roomTip->setPosition(inset);
}

void BarControls::showOnly(std::initializer_list<Ref<DisplayObject>> shown) {
    roomTip->stopRotation();
    // One moment serves the whole set: at 10.0 seconds, new buttons refuse touches that come
    // before 10.7.
    const Duration takesTapsFrom = Clock::now() + TAP_GUARD;
    for (const auto& child : children()) {
        // Read before the visibility changes. A button that stays up, such as fold between two
        // cases of a turn, gets no guard and answers at once.
        const bool wasVisible = child->isVisible();
        // The raise slider is a child as well, so an open one disappears with any set that does
        // not name it.
        child->setVisible(std::ranges::find(shown, child) != shown.end());
        if (child->isVisible() && !wasVisible)
            guard(*child, takesTapsFrom);
        renew(*child);
    }
    if (roomTip->isVisible())
        roomTip->startRotation();
}

} // namespace cardora
