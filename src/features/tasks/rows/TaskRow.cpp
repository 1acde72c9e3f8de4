/*
 * Draws one task in a list and carries the claim of its reward from the button to the servers and
 * back. draw() refills the row when its record differs from _shown, then leaves placement to the
 * subclass through layOut(). A press runs through rewardHandler() and claim() to rewardCallback(),
 * which hands a good reply to the subclass's takeReward() and clears _shown so that the next draw
 * reads the changed record. The task travels with its request, since the row may hold another
 * record by the time the answer comes.
 */
#include "features/tasks/rows/TaskRow.h"

#include "domain/Amount.h"
#include "domain/UIEventNames.h"
#include "domain/activity/TaskVO.h"
#include "features/tasks/TaskReporter.h"
#include "features/tasks/icons/TaskIconCache.h"
#include "features/tasks/rows/TaskItemProgress.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/service/IHttpService.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/Questions.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr int RET_DONE = 0;
constexpr int RET_DONE_FOR_THE_DAY = 1;

Ref<Label> addText(Sprite& row, const TextFormat& format, bool wraps) {
    const auto label = row.add<Label>(QString(), format);
    label->setWordWrap(wraps);
    label->setTouchable(false);
    return label;
}

/// The other claim names its operation as "mod_act"; anything else names none.
std::optional<Value> postedClaim(const TaskVO& task) {
    // Exactly two parts are needed: "act_reward" gives mod "act" and act "reward", while "reward"
    // or "a_b_c" gives nothing, and rewardHandler() then posts no request even after the player
    // confirms.
    const QStringList parts = task.post.split('_');
    if (parts.size() != 2)
        return std::nullopt;
    return Value::object({{"mod", parts[0]}, {"act", parts[1]}, {"id", task.id}, {"target", task.target}});
}

} // namespace

TaskRow::TaskRow(double iconSize, double barWidth) : _iconSize(iconSize), _barWidth(barWidth) {}

void TaskRow::initialize() {
    const Styles look = styles();
    _icon = add<Sprite>();
    _icon->setTouchable(false);
    _name = addText(*this, look.name, false);
    _describe = addText(*this, look.describe, true);
    _reward = addText(*this, look.reward, true);
    _underWay = make<Label>(Localization::getText("ACTIVITY.ACTIVITY_BTN_IN_PROGRESS"), look.underWay);
    _underWay->setWordWrap(true);
    _finished = make<Label>(Localization::getText("ACTIVITY.ACTIVITY_BTN_MISSION_COMPLETE"), look.finished);
    _progress = make<TaskItemProgress>(layoutScale(_barWidth));
    _claim = makeClaimButton();
    _claim->triggered.add({this, &TaskRow::rewardHandler});
    // A record can change in place while the row is off the stage, which the pointer test in
    // draw() would miss, so coming back forces a full refill.
    addedToStage.add({this, [this] { _shown = nullptr; }});
}

void TaskRow::draw() {
    if (!data())
        return;
    // Compares addresses, not contents: a record altered in place counts as already shown until
    // _shown is cleared.
    if (_shown != data().get()) {
        showTask(*data());
        _shown = data().get();
    }
    layOut();
}

void TaskRow::showTask(const TaskVO& task) {
    _icon->removeChildren();
    TaskIconCache::instance().addIcon(task, _icon, layoutScale(_iconSize), layoutScale(_iconSize));
    _name->setText(task.name);
    _describe->setText(task.describe);
    _reward->setText(task.reward);
    showStatus(task);
    showMarks(task);
}

void TaskRow::showStatus(const TaskVO& task) {
    // All four leave first, so the column holds at most one of them; a status outside the three
    // cases leaves it empty and statusElement() null.
    for (const Ref<DisplayObject>& element : {Ref<DisplayObject>(_underWay), Ref<DisplayObject>(_finished),
                                              Ref<DisplayObject>(_progress), Ref<DisplayObject>(_claim)})
        element->removeFromParent();
    _status = nullptr;
    switch (task.status) {
    case TaskVO::STATUS_UNDER_WAY:
        // The bar needs a target to measure against: progress 3 of target 10 gives setProgress(3,
        // 10), and a task without progress gives 0 of 10. Level tasks and a target of 0 get the
        // under-way text.
        if (task.target > 0 && !task.isLevelTask) {
            _progress->setProgress(task.hasProgress() ? task.progress : 0, task.target);
            _status = _progress;
        } else {
            _status = _underWay;
        }
        break;
    case TaskVO::STATUS_CAN_REWARD: _status = _claim; break;
    case TaskVO::STATUS_FINISHED: _status = _finished; break;
    }
    if (_status) {
        // Undoes the hiding done in rewardHandler(), as the same claim button serves the next
        // claimable task.
        _status->setVisible(true);
        addChild(_status);
    }
}

// The other claim asks first, and keeps its button; the usual one hides it until the answer.
void TaskRow::rewardHandler() {
    const Ref<TaskVO> task = data();
    if (!task)
        return;
    if (task->canGet && !task->post.isEmpty()) {
        const auto confirmReturn = [this, task] {
            if (const auto params = postedClaim(*task))
                claim(task, *params);
        };
        return askToConfirm(
            {.message = Localization::getText("ACTIVITY.NEW_YEAR_ACT_GET_REWARD_TITLE", task->reward),
             .confirm = Localization::getText("COMMON.CONFIRM")},
            {this, confirmReturn});
    }
    _claim->setVisible(false);
    claim(task, Value::object({{"mod", "taskNew"}, {"act", "reward"}, {"id", task->id}}));
}

void TaskRow::claim(const Ref<TaskVO>& task, const Value& params) {
    // The callbacks hold a reference to the task, so the record outlives a change of the row's
    // data. Failures pass an empty text, which rewardCallback() takes as no answer.
    const auto onAnswer = [this, task](const QString& text) { rewardCallback(task, text); };
    const auto onFailure = [this, task] { rewardCallback(task, {}); };
    httpService().POST(params.members(), {this, onAnswer}, {this, onFailure}, {this, onFailure});
}

// The answer is for the task claimed, whichever the row shows by now. A claim that the servers refuse says
// so and leaves the task as the servers have it; one that went unanswered tells of the network and brings
// the button back.
void TaskRow::rewardCallback(const Ref<TaskVO>& task, const QString& text) {
    const Value reply = Value::parse(text);
    // A text that is no object, or has no numeric ret, leaves this empty. An empty optional
    // differs from both codes, so it enters the branch below along with refusals such as ret 2,
    // and is told apart there.
    const std::optional<double> ret = reply.isObject() ? reply["ret"].number() : std::nullopt;
    if (ret != RET_DONE && ret != RET_DONE_FOR_THE_DAY) {
        _claim->setVisible(true);
        if (!ret)
            return Utils::badNetworkHandler();
        Utils::showTopTipById("ACTIVITY.ACT_TASK_CLAIM_REFUSED");
        TaskReporter::instance().claimRefused(task);
        if (data() == task) {
            _shown = nullptr;
            invalidate(Invalid::Data);
        }
        return;
    }
    if (reply.has("money"))
        context().dispatchEventWith(
            UIEventNames::GET_TASK_REWARD,
            Localization::getText("ACTIVITY.ACT_TASK_CHIP_REWARD", Amount::of(reply["money"])));
    takeReward(task, reply, int(*ret));
    TaskReporter::instance().getTaskListAll();
    if (data() == task) {
        _shown = nullptr;
        invalidate(Invalid::Data);
    }
}

void TaskRow::markClaimed(const Ref<TaskVO>& task) {
    task->status = TaskVO::STATUS_FINISHED;
    task->progress = task->target;
    TaskReporter::instance().taskClaimed(task);
}

} // namespace cardora
