#pragma once

#include "features/tournaments/sng/items/ItemBase.h"

namespace cardora {

/// The Primary tier of the sit-and-go hall.
class PrimaryItem : public ItemBase {
public:
    PrimaryItem() : ItemBase({"knockOutHall_primary-bg", "knockOutHall_star-icon", 1}) {}
};

} // namespace cardora
