#pragma once

#include "features/tournaments/MatchCommonPopUp.h"

namespace cardora {

/// The rules of the multi-table tournaments, scrolling, and how to earn the points that some of them cost.
class TournamentRulePopUp : public MatchCommonPopUp {
public:
    TournamentRulePopUp();

protected:
    void initialize() override;
};

} // namespace cardora
