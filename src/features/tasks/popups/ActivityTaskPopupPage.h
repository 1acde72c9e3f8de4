#pragma once

#include "domain/Lists.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class TaskItemRenderer;
struct TaskVO;
template <class Item>
class List;

/// The daily-task pop-up away from the table: the day's special task in a band of its own above a list of
/// the other tasks. It only shows; its rows claim.
class ActivityTaskPopupPage : public DefaultPopUp {
public:
    ActivityTaskPopupPage();

    /// Fades in, centred; nothing when it is open already.
    void show();
    void hide();

protected:
    void initialize() override;
    void addToStageHandler() override;
    void closeButtonHandler() override;
    void draw() override;

private:
    void onAllTasks(const RecordList<TaskVO>& tasks);
    void onSpecialTask(const Ref<TaskVO>& task);

    Ref<Label> _title;
    Ref<List<Ref<TaskVO>>> _list;
    Ref<TaskItemRenderer> _specialRow;
};

} // namespace cardora
