/*
 * Copies the reply's fields into a UserDetails in one pass; the ids of "achi" keep the reply's
 * order, and no items leave the list empty.
 */
#include "features/profile/details/UserDetails.h"

namespace cardora {

UserDetails UserDetails::parse(const Value& reply) {
    UserDetails details{
        .maxMoney = reply["maxmoney"].toLong(),
        .maxAward = reply["maxaward"].toLong(),
        .wins = reply["win"].toLong(),
        .losses = reply["lose"].toLong(),
        .bestPoker = reply["bestpoker"].toString(),
    };
    for (const Value& achievement : reply["achi"].items())
        details.achievementIds << achievement["id"].toString();
    return details;
}

} // namespace cardora
