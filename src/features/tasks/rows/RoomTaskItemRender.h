#pragma once

#include "features/tasks/rows/TaskRow.h"

namespace cardora {

/// A row of the table's task panel, which lists every task, the special one with its double-reward mark.
class RoomTaskItemRender : public TaskRow {
public:
    RoomTaskItemRender();

protected:
    void initialize() override;
    [[nodiscard]] Styles styles() const override;
    [[nodiscard]] Ref<DynamicHitAreaButton> makeClaimButton() const override;
    void layOut() override;
    void showMarks(const TaskVO& task) override;
    void takeReward(const Ref<TaskVO>& task, const Value& reply, int ret) override;

private:
    /// The row's width over its design width, by which its columns grow.
    [[nodiscard]] double stretch() const;

    Ref<Image> _doubleReward;
};

} // namespace cardora
