/*
 * Shows a task's name beside a bar with its count, or a caption while there is no task. show and
 * reset both end in showProgress, so a row without a task is drawn by the same steps from a
 * default TaskVO. fitName shrinks a name that is too wide for its box.
 */
#include "features/lobby/userbar/TaskProgressRow.h"

#include "domain/activity/TaskVO.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr QRectF NAME{0, 0, 130, 34};
constexpr QRectF BAR{130, 0, 205, 34};
constexpr Padding FILL_INSETS{8, 8.5, 8, 8};
constexpr double FILL_CAP = 8;
constexpr double FILL_MIDDLE = 4;
/// A long task name is written smaller, down to this share of its style's size, before it is cut.
constexpr double SMALLEST_NAME_SHARE = 0.7;

/// A count without a fraction shows none, one with a fraction (a payment of 1.5) its first digits.
QString countText(double count) {
    // Infinity and NaN have no integer value, and casting them to qint64 below would be undefined.
    if (!std::isfinite(count))
        return "0";
    if (count == std::trunc(count))
        return QString::number(qint64(count));
    QString text = QString::number(count, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    return text;
}

} // namespace

TaskProgressRow::TaskProgressRow(const char* captionId, const char* fillPicture)
    : _caption(Localization::getText(captionId)) {
    _name = add<Label>(QString(), textStyles().main_winTFmt);
    _name->setVerticalAlign(Align::Center);
    fitTo(*_name, layoutScale(NAME));

    _bar = add<ProgressBar>("main_user_progress_bg", SlicedSkin(fillPicture, FILL_CAP, FILL_MIDDLE));
    _bar->setPadding(layoutScale(FILL_INSETS));
    fitTo(*_bar, layoutScale(BAR));

    // Shares the bar's rectangle and is added after it, so the count stands on top of the fill.
    _count = add<Label>(QString(), textStyles().main_leveTFmt);
    _count->setVerticalAlign(Align::Center);
    fitTo(*_count, layoutScale(BAR));

    // Comes last because it writes to all three children and measures the name against its fitted
    // width.
    reset();
}

// Null puts the caption back; UserInfoGroup relies on this when its task list is empty.
void TaskProgressRow::show(const Ref<TaskVO>& task) {
    if (task)
        showProgress(task->name, *task);
    else
        reset();
}

void TaskProgressRow::reset() {
    showProgress(_caption, {});
}

void TaskProgressRow::showProgress(const QString& name, const TaskVO& task) {
    fitName(name);
    _bar->setValue(task.ratio());
    _count->setText(QString("%1/%2").arg(countText(task.progress)).arg(task.target));
}

void TaskProgressRow::fitName(const QString& name) {
    const TextFormat& style = textStyles().main_winTFmt;
    // Starts from the full size again, or a name shortened earlier would leave its smaller size to
    // the next one.
    _name->setFormat(style);
    _name->setText(name);
    // The whole name has to be measured, not what is left of it after cutting.
    _name->setTruncates(false);
    const double needed = _name->textWidth();
    _name->setTruncates(true);
    // In a box 130 wide, a name needing 162.5 is written at 130 / 162.5 = 0.8 of the size. One
    // needing 260 would get 0.5, is held at 0.7, and the truncation cuts the rest.
    if (needed > _name->width())
        _name->setFormat(style.withSize(style.size * std::max(SMALLEST_NAME_SHARE, _name->width() / needed)));
}

} // namespace cardora
