#pragma once

#include "features/hall/data/HallRecords.h"

namespace cardora {

/// Which of the senior field's tables the player wants to see.
struct SeniorFilter {
    enum Tables : int { ALL, NOT_FULL, WITH_FRIENDS };

    int tables = ALL;
    int seats = 5;

    [[nodiscard]] bool passes(const SeniorTable& table) const;
};

/// The field with only the tables that pass. A group that loses all its tables stays, empty.
[[nodiscard]] HallRoomData filterAdvancedData(HallRoomData field, SeniorFilter filter);

[[nodiscard]] bool hasTables(const SeniorGroup& group);

} // namespace cardora
