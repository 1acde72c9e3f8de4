/*
 * Narrows the senior field to the tables that match the chosen seats and kind, group by group.
 */
#include "features/hall/data/SeniorFilter.h"

#include <algorithm>

namespace cardora {

bool SeniorFilter::passes(const SeniorTable& table) const {
    // An exact match that applies to `ALL` too: with 5 seats chosen, a table for 9 is out.
    if (table.all != seats)
        return false;

    switch (tables) {
    case ALL: return true;
    case NOT_FULL: return table.pc < table.all;
    case WITH_FRIENDS: return std::ranges::any_of(table.players, &SeatedPlayer::friendsFlag);
    default: return false;
    }
}

// Takes its own copy, so the caller's full field stays whole.
HallRoomData filterAdvancedData(HallRoomData field, SeniorFilter filter) {
    for (SeniorGroup& group : field.seniorGroups)
        std::erase_if(group.tables, [&](const SeniorTable& table) { return !filter.passes(table); });
    return field;
}

bool hasTables(const SeniorGroup& group) {
    return !group.tables.empty();
}

} // namespace cardora
