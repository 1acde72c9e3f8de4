/*
 * Lays out a task row for the table's panel in columns that grow with the stage, and applies the
 * reply to a claim. The row takes its width from the stage, and `stretch` turns that into one
 * factor which `layOut` applies to the text, reward and status columns alike. `showMarks` makes
 * the double-reward picture only when a special task first needs it, so `layOut` has to allow for
 * its absence. `takeReward` either closes the task or moves its record on to the next stage.
 */
#include "features/tasks/rows/RoomTaskItemRender.h"

#include "domain/ModelKeys.h"
#include "domain/activity/TaskVO.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/rows/TaskItemProgress.h"
#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// The panel's two side gaps of 100 plus its list's inset of 24, as `RoomTaskPopUp` sets them; the
// three must change together for the row to fill the list.
constexpr double SIDE_MARGINS = 224;
constexpr double HEIGHT = 80;
constexpr double DESIGN_WIDTH = 736;
/// From the status column's end to the row's, at every width.
constexpr double END_GAP = 20;
constexpr double EDGE = 16;
constexpr double ICON = 52;
constexpr double TEXT_X = 100;
constexpr double TEXT_WIDTH = 252;
constexpr double REWARD_WIDTH = 200;
constexpr double MARK_GAP = 4;
constexpr double STATUS_X = 236;
constexpr double STATUS_WIDTH = 128;
constexpr double BUTTON_HEIGHT = 52;
constexpr double BUTTON_PADDING = 4;
constexpr double DIVIDER_INSET = 12;

} // namespace

RoomTaskItemRender::RoomTaskItemRender() : TaskRow(ICON, STATUS_WIDTH) {}

void RoomTaskItemRender::initialize() {
    TaskRow::initialize();
    setSize(runtimeInfo().stageWidth() - layoutScale(SIDE_MARGINS), layoutScale(HEIGHT));
    _divider = add<Image>("room-task-item-render-division");
    _divider->setTouchable(false);
}

// The columns from the text on stretch with a wider row, and the status keeps its place at the row's end, so
// that a long screen leaves no bare strip at the right.
double RoomTaskItemRender::stretch() const {
    // Margins at both ends stay fixed and only the part between them grows. At the design width
    // this is (736 - 120) / 616 = 1; a row 1044 wide gives 924 / 616 = 1.5.
    return (actualWidth() - layoutScale(TEXT_X + END_GAP)) / layoutScale(DESIGN_WIDTH - TEXT_X - END_GAP);
}

TaskRow::Styles RoomTaskItemRender::styles() const {
    const auto& styles = textStyles();
    return {styles.tinyLightTextFormat, styles.tinyLightTextFormat, styles.roomTaskRewardFmt,
            styles.tinyLightCenterTextFormat, styles.tinyLightCenterTextFormat};
}

Ref<DynamicHitAreaButton> RoomTaskItemRender::makeClaimButton() const {
    const auto button =
        make<DynamicHitAreaButton>(Skins::orangeUpScale9Textures, Skins::orangeDownScale9Textures);
    button->setLabel(Localization::getText("ACTIVITY.ACTIVITY_BTN_GET_REWARD"),
                     textStyles().smallLightTextFormat);
    button->setPadding(paddingOf(layoutScale(BUTTON_PADDING), 0));
    button->setHeight(layoutScale(BUTTON_HEIGHT));
    return button;
}

void RoomTaskItemRender::showMarks(const TaskVO& task) {
    // The same row can show another task later, so a mark left from a special one is hidden here.
    if (!task.special) {
        if (_doubleReward)
            _doubleReward->setVisible(false);
        return;
    }
    if (!_doubleReward) {
        _doubleReward = add<Image>("task-double-reward-icon");
        _doubleReward->setTouchable(false);
    }
    _doubleReward->setVisible(true);
}

void RoomTaskItemRender::layOut() {
    const double k = stretch();
    const double width = actualWidth();
    const double height = actualHeight();
    _icon->setPosition(layoutScale(EDGE), layoutCenter(0, height, layoutScale(ICON)));

    const double textX = layoutScale(TEXT_X);
    const double textWidth = layoutScale(TEXT_WIDTH) * k;
    _name->setMaxWidth(textWidth);
    _name->setTruncates(true);
    _describe->setWidth(textWidth);
    // Name and description are centred as one block. Their widths are set above, before the
    // heights are read.
    const double blockTop = layoutCenter(0, height, _name->height() + _describe->height());
    _name->setPosition(textX, blockTop);
    _describe->setPosition(textX, blockTop + _name->height());

    const double rewardX = textX + textWidth;
    _reward->setMaxWidth(layoutScale(REWARD_WIDTH) * k);
    _reward->setPosition(rewardX, layoutCenter(0, height, _reward->height()));
    // The mark follows the reward's actual width, so it moves with the length of the text.
    if (_doubleReward)
        _doubleReward->setPosition(rewardX + _reward->width() + layoutScale(MARK_GAP),
                                   layoutCenter(0, height, _doubleReward->height()));

    // The stretched columns 252 + 236 + 128 make up the 616 of the design. With a factor of 1.5
    // the text ends at 100 + 378 = 478, the status starts at 478 + 354 = 832 and ends at 832 + 192
    // = 1024, which is 20 short of the row's 1044.
    const double statusX = rewardX + layoutScale(STATUS_X) * k;
    const double statusWidth = layoutScale(STATUS_WIDTH) * k;
    _claim->setMinWidth(statusWidth);
    if (const auto& status = statusElement()) {
        // The cast holds only for the two labels, so the status is compared with them first. They
        // take the whole column, while a bar or button keeps its own width and is centred in it.
        if (status == _underWay || status == _finished)
            static_cast<Label&>(*status).setWidth(statusWidth);
        status->setPosition(statusX + layoutCenter(0, statusWidth, status->width()),
                            layoutCenter(0, height, status->height()));
    }
    _divider->setWidth(width - 2 * layoutScale(DIVIDER_INSET));
    _divider->setPosition(layoutScale(DIVIDER_INSET), height - _divider->height());
}

// The counted progress decides whether the next stage is claimable at once.
void RoomTaskItemRender::takeReward(const Ref<TaskVO>& task, const Value& reply, int) {
    // A reply without a task means there is no further stage to show.
    if (!reply.has("task"))
        return markClaimed(task);
    task->parse(reply["task"]);
    // With a total of 12 and a target of 10 the row shows 10 of 10 and can be claimed again at
    // once; with a total of 7 and a target of 20 it shows 7 of 20, under way.
    if (task->totalProgress >= task->target) {
        // The new stage is finished but not yet claimed, so the shared count rises by one for
        // whoever watches it.
        model().setData(ModelKeys::CURRENRT_FINISHED_TASK, TaskReporter::finishedTask() + 1);
        task->progress = task->target;
        task->status = TaskVO::STATUS_CAN_REWARD;
    } else {
        task->progress = task->totalProgress;
        task->status = TaskVO::STATUS_UNDER_WAY;
    }
}

} // namespace cardora
