/*
 * Merges the lists in two passes: the places of the old list are filled with the matching fresh
 * objects, then the fresh tasks without a place follow.
 */
#include "features/tasks/list/ShownOrder.h"

#include "domain/activity/TaskVO.h"

#include <algorithm>

namespace cardora {

RecordList<TaskVO> inShownOrder(const RecordList<TaskVO>& shown, const RecordList<TaskVO>& fresh) {
    RecordList<TaskVO> ordered;
    ordered.reserve(fresh.size());
    for (const Ref<TaskVO>& place : shown) {
        const auto same =
            std::ranges::find_if(fresh, [&](const Ref<TaskVO>& task) { return task->id == place->id; });
        // Shown 3, 1, 2 and fresh 1, 3, 4 give 3, 1, 4.
        if (same != fresh.end() && std::ranges::find(ordered, *same) == ordered.end())
            ordered.push_back(*same);
    }
    for (const Ref<TaskVO>& task : fresh) {
        if (std::ranges::find(ordered, task) == ordered.end())
            ordered.push_back(task);
    }
    return ordered;
}

} // namespace cardora
