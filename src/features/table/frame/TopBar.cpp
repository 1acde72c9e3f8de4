/*
 * Creates the buttons of the upper bar, lines them up from both ends and connects the task button
 * to its event and to the task reporter. The buttons are made before the constructor's body runs,
 * so layOut and registerNewerTips can rely on them.
 */
#include "features/table/frame/TopBar.h"

#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "features/table/frame/CashButton.h"
#include "features/tabletop/controls/RoomIconButton.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "ui/hints/NewerTipManager.h"

namespace cardora {

namespace {

constexpr double TOUCH_MARGIN = 8;
constexpr double EDGE = 8;
constexpr double GAP = 24;

} // namespace

TopBar::TopBar()
    : returnButton(add<RoomIconButton>("room-head-icon-return", TOUCH_MARGIN)),
      standUpButton(add<RoomIconButton>("room-head-icon-stand", TOUCH_MARGIN)),
      switchButton(add<RoomIconButton>("room-head-icon-switch", TOUCH_MARGIN)),
      taskButton(add<RoomIconButton>("room-head-icon-task", TOUCH_MARGIN)),
      cash(add<CashButton>(TOUCH_MARGIN)) {
    layOut();
    registerNewerTips();
    taskButton->triggered.add({this, [] { context().dispatchEventWith(UIEventNames::SHOW_ROOM_TASK); }});
    TaskReporter::instance().setTaskButton(taskButton);
}

// Works inwards from each edge. Every position builds on the one before it, so the return button
// must be placed before its neighbour, and the cash control before the task button.
void TopBar::layOut() const {
    returnButton->setX(layoutScale(EDGE));
    standUpButton->setX(returnButton->bounds().right() + layoutScale(GAP));
    switchButton->setX(standUpButton->x());
    // Measured by the inner button and not by the whole control. At scale 1, a button 100 wide
    // gives layoutRight 100 + 8 = 108.
    cash->setX(layoutRight(cash->button()->width() + layoutScale(EDGE)));
    taskButton->setX(cash->x() - layoutScale(GAP) - taskButton->width());
}

void TopBar::registerNewerTips() const {
    NewerTipManager& tips = NewerTipManager::instance();
    tips.registerNewerTip(ScreenNames::GAME_ROOM, "switchRoom", NewerTipDirection::UP, switchButton);
    // The tip points at the inner button, the same part that layOut measures.
    tips.registerNewerTip(ScreenNames::GAME_ROOM, "buyChip", NewerTipDirection::UP, cash->button());
}

} // namespace cardora
