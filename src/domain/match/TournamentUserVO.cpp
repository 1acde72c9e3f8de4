/*
 * Turns one XML row into a player record, reading each field from a child element's text.
 */
#include "domain/match/TournamentUserVO.h"

#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace cardora {

Ref<TournamentUserVO> TournamentUserVO::parseXML(const Xml& element, int position) {
    const auto field = [&](const char* name) { return Value(element.child(name).text()); };
    // The rank comes from the row's place, so rows must be passed in ranking order: position 0
    // becomes rank 1.
    return make<TournamentUserVO>(TournamentUserVO{
        .rank = position + 1,
        .chip = field("cp").toLong(),
        .uid = field("uid").toInt(),
        .tid = field("tid").toInt(),
        .name = field("un").toString(),
        .picUrl = field("pic").toString(),
    });
}

} // namespace cardora
