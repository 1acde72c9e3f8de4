/*
 * Reads the four fields from child elements of the same names; the counts and the duration go
 * through Value to become numbers, while st stays text.
 */
#include "features/tournaments/data/TournamentDetail.h"

#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace cardora {

TournamentDetail TournamentDetail::parse(const Xml& detail) {
    return {.inum = Value(detail.child("inum").text()).toInt(),
            .rnum = Value(detail.child("rnum").text()).toInt(),
            .st = detail.child("st").text(),
            .dt = Value(detail.child("dt").text()).toLong()};
}

} // namespace cardora
