#pragma once

#include "domain/Lists.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

class Touch;
struct TaskVO;
template <class Item>
class List;

/// The table's task panel: a band that slides down from the top edge over the table and lists every task,
/// the special one included. A touch outside it, or losing the table, slides it away.
class RoomTaskPopUp : public PopUp {
public:
    /// Slides in; again while it slides away brings it back.
    void show();

protected:
    void initialize() override;

private:
    void hide();
    void onStageTouch(const Touch& touch);
    void onRoomTasks(const RecordList<TaskVO>& tasks);

    Ref<List<Ref<TaskVO>>> _list;
};

} // namespace cardora
