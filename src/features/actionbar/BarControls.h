#pragma once

#include "platform/core/Duration.h"
#include "platform/display/Sprite.h"
#include "platform/widgets/ToggleGroup.h"

namespace cardora {

class Button;
class OperationButton;
class OperationCheck;
class RaiseSlider;
class RoomTip;
class TextPlate;
class TwoLinesLabelButton;

/// The action bar's container, with all its controls in their places. It decides nothing.
class BarControls : public Sprite {
public:
    BarControls();

    /// A control that comes up where another stood takes no tap for this long: a tap that was meant for the
    /// one before, a moment ago, neither bets nor ticks a box.
    static constexpr Duration TAP_GUARD = 700ms;

    /// Shows these controls and no others. Every button is enabled again, and the boxes keep their ticks.
    void showOnly(std::initializer_list<Ref<DisplayObject>> shown);

    Ref<RaiseSlider> raiseSlider;

    Ref<OperationButton> checkButton;
    Ref<OperationButton> callButton;
    Ref<OperationButton> foldButton;
    Ref<OperationButton> raiseButton;
    Ref<OperationButton> confirmButton;

    /// Its selected index is an `AutoAction`.
    ToggleGroup autoActions{ToggleGroup::Selection::Optional};
    Ref<OperationCheck> autoCheckButton;
    Ref<OperationCheck> autoCheckOrFoldButton;
    Ref<OperationCheck> autoCallAnyButton;
    Ref<OperationCheck> autoCallButton;

    Ref<Button> showHandCardButton;
    Ref<TwoLinesLabelButton> quickSitdownButton;
    Ref<TwoLinesLabelButton> buyInAgainButton;
    Ref<TextPlate> roomInfoLabel;
    Ref<RoomTip> roomTip;

private:
    void addActionButtons();
    void addAutoActions();
    void addRightColumn();
    void addPlates();
};

} // namespace cardora
