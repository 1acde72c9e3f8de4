#pragma once

#include "features/hall/data/HallRecords.h"
#include "platform/widgets/Control.h"

#include <QStringList>

namespace cardora {

class Button;
class Label;
class NineSliceImage;

/// A column with a button for each group of the senior field, which dispatches `TabBar::TAB_CHANGE`.
/// A tip beside the finger tells the group's buy-in range.
class BringFastLocalTabBar : public Control {
public:
    /// From one button to the next, in design pixels.
    explicit BringFastLocalTabBar(double gap);

    /// The buttons are built anew, and the bar centred, only when their number changes.
    void setBtns(const std::vector<SeniorGroup>& groups);

    [[nodiscard]] int tabSelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] int buttonNum() const { return int(_tabButtons.size()); }

    /// Ignored for the selected button and for one that does not exist.
    void gotoTab(int idx, bool noDispachEvt = false);

    /// To be given every touch nearby: lifting the finger selects the last button that it passed.
    void followFinger(const Touch& touch);

    void showTips(int idx);
    void hideTips();

private:
    void addTip();
    void buildButtons(int count);
    void addButton();
    void mark(int chosen);

    double _gap;
    int _selectedIndex = -1;
    std::optional<int> _passedButton;
    std::vector<Ref<Button>> _tabButtons;
    /// The buttons' centres on the stage.
    std::vector<QPointF> _btnPosArr;
    QStringList _tipTexts;
    Ref<NineSliceImage> _background;
    Ref<Sprite> _tip;
    Ref<Label> _tipLabel;
};

} // namespace cardora
