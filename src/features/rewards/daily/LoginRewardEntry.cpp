/*
 * Reads one reward from the login reply; a missing id becomes -1, no known kind, rather than 0,
 * the daily login.
 */
#include "features/rewards/daily/LoginRewardEntry.h"

#include "platform/core/Value.h"

namespace cardora {

LoginRewardEntry LoginRewardEntry::parse(const Value& entry) {
    return {.id = entry["id"].toInt(-1),
            .tag = entry["tag"].toInt(),
            .chips = entry["chips"].toLong(),
            .days = entry["days"].toString()};
}

} // namespace cardora
