#pragma once

#include "platform/text/TextFormat.h"
#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class DynamicHitAreaButton;
class Image;
class Label;
class TaskItemProgress;
class Value;
struct TaskVO;

/// What the two task rows share: the task's icon and texts, a status column that shows the bar, the claim
/// button or the finished mark, and the claim itself. The rows differ in layout and in how they take a
/// claimed task's next stage.
class TaskRow : public ItemRenderer<Ref<TaskVO>> {
protected:
    struct Styles {
        TextFormat name;
        TextFormat describe;
        TextFormat reward;
        TextFormat underWay;
        TextFormat finished;
    };

    /// Sizes in design pixels.
    TaskRow(double iconSize, double barWidth);

    void initialize() override;
    void draw() override;

    [[nodiscard]] virtual Styles styles() const = 0;
    /// Makes the claim button with the row's skins.
    [[nodiscard]] virtual Ref<DynamicHitAreaButton> makeClaimButton() const = 0;
    /// Places the children in the row, whose texts are set.
    virtual void layOut() = 0;
    /// Shows the row's own marks for the task.
    virtual void showMarks(const TaskVO& task) = 0;
    /// Takes a good claim reply (`ret` 0 or 1) into the task: its next stage, or the end of its day.
    virtual void takeReward(const Ref<TaskVO>& task, const Value& reply, int ret) = 0;
    /// The task is done for the day; it goes to the end of the lists.
    static void markClaimed(const Ref<TaskVO>& task);

    /// The element of the status column that is shown, if any.
    [[nodiscard]] const Ref<DisplayObject>& statusElement() const { return _status; }

    Ref<Sprite> _icon;
    Ref<Label> _name;
    Ref<Label> _describe;
    Ref<Label> _reward;
    Ref<Label> _underWay;
    Ref<Label> _finished;
    Ref<TaskItemProgress> _progress;
    Ref<DynamicHitAreaButton> _claim;
    Ref<Image> _divider;

private:
    void showTask(const TaskVO& task);
    void showStatus(const TaskVO& task);
    void rewardHandler();
    void claim(const Ref<TaskVO>& task, const Value& params);
    void rewardCallback(const Ref<TaskVO>& task, const QString& text);

    double _iconSize;
    double _barWidth;
    Ref<DisplayObject> _status;
    /// The record last drawn in full; a row drawn again on the stage starts afresh.
    const TaskVO* _shown = nullptr;
};

} // namespace cardora
