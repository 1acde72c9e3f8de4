#pragma once

#include "tests/support/StageTest.h"

#include <stdexcept>

namespace cardora {

/// The row of a task list on the stage that shows the task of that id; `Row` is the list's renderer, the
/// main page's or the table's.
template <class Row>
[[nodiscard]] Query taskRow(const StageTest& test, int taskId) {
    for (const auto& object : test.findAll(ofType<Row>())) {
        const auto& row = static_cast<const Row&>(*object);
        if (row.data() && row.data()->id == taskId)
            return exactly(object);
    }
    throw std::runtime_error("no row shows the task");
}

} // namespace cardora
