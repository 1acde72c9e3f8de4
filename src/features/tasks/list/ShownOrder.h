#pragma once

#include "domain/Lists.h"

namespace cardora {

struct TaskVO;

/// The tasks of a fresh list in the order in which an open view already shows them, so that no row moves
/// under the player's finger while the view stays open: a task keeps its place by its id, and one that the
/// view did not show yet comes last. The view takes the list's own order when it opens again.
[[nodiscard]] RecordList<TaskVO> inShownOrder(const RecordList<TaskVO>& shown,
                                              const RecordList<TaskVO>& fresh);

} // namespace cardora
