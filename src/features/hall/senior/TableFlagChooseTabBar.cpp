/*
 * Builds a fixed column of filter buttons on a shared background and keeps one of them
 * highlighted. A tap plays the click sound and goes through gotoTab(), the same way in as for
 * outside callers, which stores the choice, restyles the buttons and then dispatches the change
 * unless told not to.
 */
#include "features/hall/senior/TableFlagChooseTabBar.h"

#include "features/hall/senior/SideBarSkin.h"
#include "framework/Layout.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/tabs/TabBar.h"
#include "util/TextFormatManager.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr double END_MARGIN = 6;
constexpr double DIMMED = 0.6;

} // namespace

TableFlagChooseTabBar::TableFlagChooseTabBar(double textW, double textH, const QStringList& textArray) {
    const double margin = layoutScale(END_MARGIN);
    const auto background = SIDE_BAR_SKIN.image();
    background->setHeight(textH * double(textArray.size()) + 2 * margin);
    addChild(background);

    const double left = layoutCenter(0, background->width(), textW);
    // buttonNum() is read before the button is added, so it is the new button's row. With a height
    // of 50 and a margin of 6, the third starts at 6 + 50 * 2 = 106.
    for (const QString& text : textArray)
        addButton(text, {left, margin + textH * buttonNum(), textW, textH});
    // This marks the first button but leaves the selected index at -1, so a later gotoTab(0) is
    // not ignored and still dispatches.
    mark(0);
}

void TableFlagChooseTabBar::addButton(const QString& text, const QRectF& place) {
    // The index is captured by value before the button joins the vector, so it equals the button's
    // own place there.
    const auto choose = [this, index = buttonNum()] {
        SoundManager::playButtonClickSound();
        gotoTab(index);
    };
    const auto button = _buttons.emplace_back(add<Button>());
    button->setLabel(text);
    button->labelView().setTruncates(false);
    button->triggered.add({this, choose});
    fitTo(*button, place);
}

void TableFlagChooseTabBar::gotoTab(int idx, bool isDispatchEVT) {
    if (idx == _selectedIndex || idx < 0 || idx >= buttonNum() || _buttons[idx]->label().isEmpty())
        return;

    // Stored before the dispatch, so a listener that asks for the selected index gets the new one.
    _selectedIndex = idx;
    mark(idx);
    if (isDispatchEVT)
        dispatchEventWith(TabBar::TAB_CHANGE, idx);
}

void TableFlagChooseTabBar::mark(int chosen) {
    for (int index = 0; index < buttonNum(); ++index) {
        _buttons[index]->setAlpha(index == chosen ? 1 : DIMMED);
        _buttons[index]->setLabelFormat(index == chosen ? textStyles().newHallAdvanedVerticalSelectedFmt
                                                        : textStyles().newHallAdvanedVerticalNoSelectedFmt);
    }
}

} // namespace cardora
