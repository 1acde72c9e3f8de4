#pragma once

#include "domain/Lists.h"

#include <optional>

namespace cardora {

struct RankingVO;

/// The chip rankings of the main page's strip, best first. A list that the reply lacks is missing.
struct HomeRanking {
    static constexpr int SUCCESS = 1;

    [[nodiscard]] bool isComplete() const { return ret == SUCCESS && money && friends; }

    int ret = 0;
    std::optional<RecordList<RankingVO>> money;
    std::optional<RecordList<RankingVO>> friends;
};

} // namespace cardora
