/*
 * Shows the day of the month on a calendar leaf; the constructor ends by calling resetDate, which
 * reads the servers' day afresh.
 */
#include "features/activity/icons/TaskIcon.h"

#include "features/tasks/TaskReporter.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

#include <QDate>

namespace cardora {

namespace {

constexpr double TOP = 4;
constexpr QPointF DAY_SHIFT{-4, 4};

} // namespace

TaskIcon::TaskIcon() {
    setY(layoutScale(TOP));
    _leaf = add<Image>("act-task-icon");
    _day = add<Label>(QString(), textStyles().taskIconFmt);
    _day->setTouchable(false);
    resetDate();
}

void TaskIcon::resetDate() {
    _day->setText(QString::number(TaskReporter::instance().serversDay().day()));
    // Follows setText because the number's size changes, for example from 9 to 10.
    placeIn(*_day, _leaf->bounds().translated(layoutScale(DAY_SHIFT)));
}

} // namespace cardora
