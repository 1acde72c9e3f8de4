#pragma once

#include "domain/Lists.h"

namespace cardora {

struct TournamentVO;

/// One delivery of a tournament list tab, or the note that none could be read.
struct MttHallList {
    static constexpr int MTT_LIST_NORMAL = 1;
    static constexpr int MTT_LIST_SUGGEST = 2;
    static constexpr int MTT_LIST_OVER = 3;
    static constexpr int MATCH_NOT_FOUND = 100;

    int type = MATCH_NOT_FOUND;
    RecordList<TournamentVO> data;
};

} // namespace cardora
