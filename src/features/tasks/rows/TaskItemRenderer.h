#pragma once

#include "features/tasks/rows/TaskRow.h"

namespace cardora {

/// A row of the daily-task pop-up; made special, the band above its list that shows the day's special task
/// with the marks of a double reward.
class TaskItemRenderer : public TaskRow {
public:
    /// The size of every daily row made afterwards, in screen pixels.
    static void init(double width, double height);
    static double sWidth;
    static double sHeight;

    explicit TaskItemRenderer(bool special = false);

protected:
    void initialize() override;
    [[nodiscard]] Styles styles() const override;
    [[nodiscard]] Ref<DynamicHitAreaButton> makeClaimButton() const override;
    void layOut() override;
    void showMarks(const TaskVO& task) override;
    void takeReward(const Ref<TaskVO>& task, const Value& reply, int ret) override;

private:
    bool _special;
    Ref<Image> _specialMark;
    Ref<Image> _doubleReward;
};

} // namespace cardora
