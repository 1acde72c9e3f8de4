#pragma once

#include "features/tournaments/sng/items/ItemBase.h"

namespace cardora {

/// The High tier of the sit-and-go hall.
class HighItem : public ItemBase {
public:
    HighItem() : ItemBase({"knockOutHall_high-bg", "knockOutHall_star-icon", 3}) {}
};

} // namespace cardora
