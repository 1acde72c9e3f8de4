#pragma once

#include "features/diamond/activity/DiamondActivityPopUp.h"

namespace cardora {

/// The diamond activity's page, in jewel blue. The activity module keeps one for the run; a tip's exchange
/// button makes a new one.
class ActDiamondWinner : public DiamondActivityPopUp {
public:
    ActDiamondWinner();

protected:
    void openRanking() override;
};

} // namespace cardora
