#pragma once

#include "domain/Lists.h"

namespace cardora {

struct NewKnockoutVO;

/// One delivery of the sit-and-go tiers, or the note that none could be read.
struct KnockoutHallList {
    static constexpr int MATCH_KNOCKOUT = 1;
    static constexpr int MATCH_NOT_FOUND = 100;

    int tab = MATCH_NOT_FOUND;
    RecordList<NewKnockoutVO> data;
};

} // namespace cardora
