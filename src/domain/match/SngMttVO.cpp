/*
 * Turns a keyed value into a ranking record, giving "0" as the fallback for the three figures that
 * are kept as text.
 */
#include "domain/match/SngMttVO.h"

#include "platform/core/Value.h"

namespace cardora {

Ref<SngMttVO> SngMttVO::parseXML(const Value& object) {
    return make<SngMttVO>(SngMttVO{
        .ranking = object["rank"].toString("0"),
        .distance = object["dits"].toString("0"),
        .inCome = object["inCome"].toString("0"),
        .chain = object["chain"].toInt(),
        .prize = object["prize"].toString(),
        .soc = object["soc"].toString(),
    });
}

} // namespace cardora
