#pragma once

#include "features/tournaments/sng/items/ItemBase.h"

namespace cardora {

/// The Intermediate tier of the sit-and-go hall.
class IntermediateItem : public ItemBase {
public:
    IntermediateItem() : ItemBase({"knockOutHall_intermediate-bg", "knockOutHall_star-icon", 2}) {}
};

} // namespace cardora
