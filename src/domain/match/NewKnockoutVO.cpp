/*
 * Builds one hall tier from a keyed server value; `mid` and `isFree` are not read, so they keep -1
 * and false.
 */
#include "domain/match/NewKnockoutVO.h"

#include "platform/core/Value.h"

namespace cardora {

Ref<NewKnockoutVO> NewKnockoutVO::parseOBJ(const Value& object) {
    // `split` gives one empty entry, not an empty list, when the prize text is empty.
    return make<NewKnockoutVO>(NewKnockoutVO{
        .type = object["ty"].toInt(),
        .applyCharge = object["applyCharge"].toLong(),
        .serviceCharge = object["serviceCharge"].toLong(),
        .applyPoints = object["points"].toLong(),
        .playerCount = object["num"].toInt(),
        .detailedReward = object["prize"].toString().split('/'),
        .ip = object["ip"].toString(),
        .port = object["port"].toInt(),
        .tableNum = object["max_num"].toInt(),
    });
}

} // namespace cardora
