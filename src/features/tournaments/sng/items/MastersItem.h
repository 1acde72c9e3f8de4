#pragma once

#include "features/tournaments/sng/items/ItemBase.h"

namespace cardora {

/// The Masters tier of the sit-and-go hall.
class MastersItem : public ItemBase {
public:
    MastersItem() : ItemBase({"knockOutHall_masters-bg", "knockOutHall_crown-icon", 1}) {}
};

} // namespace cardora
