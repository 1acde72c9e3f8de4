/*
 * Slides the task panel in from above the stage and out again, and feeds its list from the model.
 * `initialize` parks it out of sight and connects three ways to put it away: the event of leaving
 * the room, the back layer, and, while it is shown, a touch on the stage. The panel stays
 * registered as a pop-up until its slide out has ended, and only then is the touch listener
 * dropped.
 */
#include "features/tasks/popups/RoomTaskPopUp.h"

#include "domain/ModelKeys.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "features/tasks/list/ShownOrder.h"
#include "features/tasks/rows/RoomTaskItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/model/Model.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/List.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/SlicedSkin.h"
#include "ui/hub/UIControl.h"

namespace cardora {

namespace {

constexpr SlicedSkin PANEL{"top-tip-background", {16, 16, 8, 8}};
constexpr double SIDE = 100;
constexpr double HEIGHT = 256;
// Eight units of the panel stay above the stage. The list starts 8 down inside it, so its 240
// units run from 0 to 240 on the stage.
constexpr double SHOWN_Y = -8;
constexpr QPointF LIST_AT{12, 8};
// Twice the list's left offset of 12, which leaves the same margin at the right.
constexpr double LIST_INSET = 24;
constexpr double LIST_HEIGHT = 240;
constexpr auto SLIDE = 300ms;

} // namespace

void RoomTaskPopUp::initialize() {
    const double width = runtimeInfo().stageWidth() - 2 * layoutScale(SIDE);
    PANEL.addTo(*this, {0, 0, width, layoutScale(HEIGHT)});
    _list = add<List<Ref<TaskVO>>>(rowsOf<RoomTaskItemRender>);
    _list->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::On);
    _list->setScrollBars(ScrollBars::Fixed);
    fitTo(*_list, {layoutScale(LIST_AT), QSizeF(width - layoutScale(LIST_INSET), layoutScale(LIST_HEIGHT))});
    setSize(width, layoutScale(HEIGHT));
    // At minus its own height the panel's lower edge lies on the stage's top edge, so nothing of
    // it shows before the slide.
    setPosition(layoutScale(SIDE), -height());
    model().watchData(ModelKeys::ROOM_TASK_LIST, {this, &RoomTaskPopUp::onRoomTasks});
    context().addEventListener(UIEventNames::ROOM_PASSIVE_LEAVE_ROOM, {this, &RoomTaskPopUp::hide});
    UIControl::instance().addBackLayer(*this, {this, &RoomTaskPopUp::hide});
}

void RoomTaskPopUp::show() {
    // A slide out may still be running, and its last step would remove the panel and its touch
    // listener after this call has brought them back.
    killTweensOf(this);
    popUpManager().addPopUp(refTo(this), {.modal = false, .centered = false});
    tween(this, SLIDE).y(layoutScale(SHOWN_Y));
    stage().touched.add({this, &RoomTaskPopUp::onStageTouch});
    if (const auto tasks = model().findData(ModelKeys::ROOM_TASK_LIST))
        _list->setItems(*tasks);
}

void RoomTaskPopUp::hide() {
    if (!isOpen())
        return;
    tween(this, SLIDE).y(-height()).then({this, [this] {
                                              stage().touched.remove({this, &RoomTaskPopUp::onStageTouch});
                                              popUpManager().removePopUp(refTo(this));
                                          }});
}

// A touch above the panel within its width still counts as inside.
void RoomTaskPopUp::onStageTouch(const Touch& touch) {
    if (!touch.began())
        return;
    const QPointF at = touch.position;
    // With y at -8 and a height of 256, touches down to 248 count as inside, and no upper limit is
    // tested. The exact borders count as outside.
    const bool inside = at.x() > x() && at.x() < x() + width() && at.y() < y() + height();
    if (!inside)
        hide();
}

// While the panel is down its rows keep their places; it sorts them when it comes down again.
void RoomTaskPopUp::onRoomTasks(const RecordList<TaskVO>& tasks) {
    _list->setItems(isOpen() ? inShownOrder(_list->items(), tasks) : tasks);
}

} // namespace cardora
