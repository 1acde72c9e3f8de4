/*
 * Ties a row of tab buttons to a list of activities and keeps one selected index. Setting the list
 * fills the buttons by position and clears the selection; a tap or a call to setSelectedIndex()
 * then moves the highlight and emits the tab's activity, or null, through changed. After a new
 * list no tab is selected until a tap or a caller picks one.
 */
#include "features/activity/centre/NewestTabBar.h"

#include "features/activity/centre/NewestTabBarButton.h"
#include "framework/Layout.h"
#include "util/sound/SoundManager.h"

namespace cardora {

NewestTabBar::NewestTabBar(QSizeF size) {
    const double buttonWidth = layoutScale(NewestTabBarButton::BUTTON_WIDTH);
    // The width that the buttons leave is split between them, so the outer two touch the bar's
    // ends: a width of 900 with buttons of 280 gives (900 - 840) / 2 = 30.
    const double gap = (size.width() - BUTTON_NUMBER * buttonWidth) / (BUTTON_NUMBER - 1);
    for (int index = 0; index < BUTTON_NUMBER; ++index) {
        const auto button = add<NewestTabBarButton>();
        button->setIndex(index);
        button->setPosition(index * (buttonWidth + gap),
                            (size.height() - layoutScale(NewestTabBarButton::BUTTON_HEIGHT)) / 2);
        button->triggered.add({this, [this, index] { onTriggered(index); }});
        _buttons.push_back(button);
    }
}

void NewestTabBar::setSelectedIndex(int index) {
    if (index == _selectedIndex || index >= BUTTON_NUMBER)
        return;
    if (_selectedIndex >= 0)
        _buttons[_selectedIndex]->setSelected(false);
    _selectedIndex = index;
    if (index < 0)
        return changed.emit(nullptr);
    // A tab without an activity keeps the index but selects nothing, and the page of the tab that was
    // selected goes too.
    const auto& activity = _buttons[index]->data();
    _buttons[index]->setSelected(activity != nullptr);
    changed.emit(activity);
}

void NewestTabBar::setDataProvider(const RecordList<ActivityNewestVO>& activities) {
    if (activities == _dataProvider)
        return;
    _dataProvider = activities;
    for (int index = 0; index < BUTTON_NUMBER; ++index) {
        _buttons[index]->setData(index < std::ssize(activities) ? activities[index] : nullptr);
        _buttons[index]->setSelected(false);
    }
    // With a tab selected this emits null, so listeners let go of the old list's activity; with
    // the index already at -1 it returns at once and emits nothing.
    setSelectedIndex(-1);
}

void NewestTabBar::onTriggered(int index) {
    SoundManager::playButtonClickSound();
    if (_buttons[index]->data())
        setSelectedIndex(index);
}

} // namespace cardora
