#pragma once

#include "features/diamond/activity/DiamondActivityPopUp.h"

namespace cardora {

/// The golden-key skin of the diamond activity's page. A new one is made at every opening.
class ActgoldenKeyPopUP : public DiamondActivityPopUp {
public:
    ActgoldenKeyPopUP();

protected:
    void openRanking() override;
};

} // namespace cardora
