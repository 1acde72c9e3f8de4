/*
 * Lays out a row of the daily-task pop-up, in a plain form for the list and a special form for the
 * band above it, and applies the reply to a claim. The form is chosen in the constructor and
 * decides which pictures `initialize` makes and which text styles are used, so the later steps
 * test each picture for null. Row size comes from the shared static pair, which `init` must fill
 * before a row initializes. The columns have fixed widths, and the text column takes what is left
 * of the row.
 */
#include "features/tasks/rows/TaskItemRenderer.h"

#include "domain/activity/TaskVO.h"
#include "features/tasks/rows/TaskItemProgress.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"

#include <algorithm>

#include <numbers>

namespace cardora {

namespace {

constexpr double EDGE = 16;
constexpr double ICON = 76;
constexpr double TEXT_X = 108;
constexpr double REWARD_WIDTH = 200;
constexpr double STATUS_GAP = 32;
constexpr double STATUS_WIDTH = 160;
constexpr double BUTTON_HEIGHT = 76;
constexpr double NAME_GAP = 8;
constexpr double DOUBLE_MARK_GAP = 10;

} // namespace

double TaskItemRenderer::sWidth = 0;
double TaskItemRenderer::sHeight = 0;

// Rows copy the size when they initialize, but `layOut` reads the static pair again each time, so
// a later call also affects the layout of rows that already exist.
void TaskItemRenderer::init(double width, double height) {
    sWidth = width;
    sHeight = height;
}

TaskItemRenderer::TaskItemRenderer(bool special) : TaskRow(ICON, STATUS_WIDTH), _special(special) {}

void TaskItemRenderer::initialize() {
    TaskRow::initialize();
    setSize(sWidth, sHeight);
    if (_special) {
        _specialMark = add<Image>("task-sp-mark");
        _doubleReward = add<Image>("task-double-reward-icon");
    } else {
        _divider = add<Image>("task-division");
    }
    // Hidden until `showMarks` runs, so a row without a task shows no marks or divider. The
    // pictures that this form of row lacks are null and skipped.
    for (const auto& picture : {_specialMark, _doubleReward, _divider}) {
        if (picture) {
            picture->setTouchable(false);
            picture->setVisible(false);
        }
    }
}

TaskRow::Styles TaskItemRenderer::styles() const {
    const auto& styles = textStyles();
    return _special ? Styles{styles.taskNameSPFmt, styles.taskDescribeSPFmt, styles.taskRewardSPFmt,
                             styles.taskUnderWayFmt, styles.taskFinishedFmt}
                    : Styles{styles.taskNameFmt, styles.taskDescribeFmt, styles.taskRewardFmt,
                             styles.taskUnderWayFmt, styles.taskFinishedFmt};
}

Ref<DynamicHitAreaButton> TaskItemRenderer::makeClaimButton() const {
    const auto button =
        make<DynamicHitAreaButton>(Skins::orangeUpScale9Textures, Skins::orangeDownScale9Textures);
    button->setLabel(Localization::getText("ACTIVITY.ACTIVITY_BTN_GET_REWARD"),
                     textStyles().smallLightTextFormat);
    button->setSize(layoutScale(STATUS_WIDTH), layoutScale(BUTTON_HEIGHT));
    return button;
}

// The special row wears its marks whatever its task says.
void TaskItemRenderer::showMarks(const TaskVO&) {
    for (const auto& mark : {_specialMark, _doubleReward}) {
        if (mark)
            mark->setVisible(true);
    }
    if (_divider)
        _divider->setVisible(true);
}

void TaskItemRenderer::layOut() {
    const double width = sWidth;
    const double height = sHeight;
    const double edge = layoutScale(EDGE);
    const double iconSize = layoutScale(ICON);
    _icon->setPosition(edge, layoutCenter(0, height, iconSize));

    // The six edges are one before the icon, one between icon and text, one before the reward, two
    // for the status gap and one at the row's end. At 828 wide the text gets 828 - (76 + 160 + 200
    // + 96) = 296.
    const double textWidth = width - layoutScale(ICON + STATUS_WIDTH + REWARD_WIDTH + 6 * EDGE);
    const double textX = layoutScale(TEXT_X);
    _name->setMaxWidth(textWidth);
    _name->setTruncates(true);
    _describe->setWidth(textWidth);
    // The description's box shrinks to its text here while its left side stays at `textX`. The
    // full width is set first, because the text is measured within it.
    if (textStyles().isRightToLeft()) {
        _describe->setWidth(std::min(textWidth, _describe->textWidth()));
    }
    // A third of the spare height at most, so that the space above, between and below stays even
    // when it is tight. In a row of 100 with texts of 30 and 55, the spare 15 gives a gap of 5;
    // with two texts of 30 the limit of 8 applies. The gap turns negative if the texts are taller
    // than the row.
    const double gap = std::min(layoutScale(NAME_GAP), (height - _name->height() - _describe->height()) / 3);
    const double blockTop = layoutCenter(0, height, _name->height() + gap + _describe->height());
    _name->setPosition(textX, blockTop);
    _describe->setPosition(textX, blockTop + _name->height() + gap);

    const double rewardX = textX + textWidth + edge;
    const double rewardWidth = layoutScale(REWARD_WIDTH);
    _reward->setWidth(rewardWidth);
    _reward->setPosition(rewardX, layoutCenter(0, height, _reward->height()));

    // For a row 828 wide the text ends at 108 + 296 = 404, the reward runs from 420 to 620 and the
    // status from 652 to 812, one edge short of the end.
    const double statusX = rewardX + rewardWidth + layoutScale(STATUS_GAP);
    const double statusWidth = layoutScale(STATUS_WIDTH);
    if (const auto& status = statusElement()) {
        // The button is placed by its design height, not its measured one: (100 - 76) / 2 = 12
        // from the top.
        const double statusY = status == _claim ? (height - layoutScale(BUTTON_HEIGHT)) / 2
                                                : layoutCenter(0, height, status->height());
        // What remains after the button and the progress bar is a label, which makes the cast
        // valid. A further kind of status element would have to be excluded here too.
        if (status != _claim && status != _progress)
            static_cast<Label&>(*status).setWidth(statusWidth);
        status->setPosition(statusX + layoutCenter(0, statusWidth, status->width()), statusY);
    }
    // The special mark sits on the icon's rim at its upper right, clear of the name beside it.
    if (_specialMark) {
        // The point at 45 degrees on the circle inscribed in the icon. With the icon at (16, 12)
        // and a radius of 38, the centre is (54, 50) and the offset about 26.9 each way, so the
        // mark is centred near (80.9, 23.1).
        const QPointF rim = _icon->position() + QPointF(iconSize, iconSize) / 2 +
                            QPointF(1, -1) * (iconSize / 2 * std::numbers::sqrt2 / 2);
        _specialMark->setPosition(rim - QPointF(_specialMark->width(), _specialMark->height()) / 2);
    }
    // The double-reward mark follows the reward it doubles, where at the column's end it ran into the status.
    if (_doubleReward) {
        // The limit stops the mark's right side at the start of the status column. For a mark 60
        // wide it is 200 + 32 - 60 = 172: a reward text of 100 puts the mark at 110, one of 190 at
        // 172 instead of 200.
        const double after = std::min(_reward->textWidth() + layoutScale(DOUBLE_MARK_GAP),
                                      rewardWidth + layoutScale(STATUS_GAP) - _doubleReward->width());
        _doubleReward->setPosition(rewardX + after, layoutCenter(0, height, _doubleReward->height()));
    }
    if (_divider) {
        _divider->setWidth(width);
        _divider->setPosition(0, height - _divider->height());
    }
}

// The next stage shows its full bar of the stage before, claimable only where the server says so.
void TaskItemRenderer::takeReward(const Ref<TaskVO>& task, const Value& reply, int ret) {
    if (ret == 0 && reply.has("task")) {
        // Read before `parse`, which takes the next stage's values into the same record. With an
        // old target of 10 and a new one of 20 the row then shows 10 of 20.
        const int oldTarget = task->target;
        task->parse(reply["task"]);
        task->progress = oldTarget;
        task->status =
            reply["task"]["canGet"].number() == 1 ? TaskVO::STATUS_CAN_REWARD : TaskVO::STATUS_UNDER_WAY;
    } else if (ret == 1) {
        markClaimed(task);
    }
}

} // namespace cardora
