#pragma once

#include "features/diamond/ranking/DiamondRankingPopUp.h"

namespace cardora {

/// The diamond ranking. The activity module keeps one for the run; the activity page makes a new one each
/// time.
class ActDiamondWinnerRankPopup : public DiamondRankingPopUp {
public:
    ActDiamondWinnerRankPopup();

protected:
    void openActivity() override;
    [[nodiscard]] Ref<List<Ref<DiamondVO>>> makeList() override;
};

} // namespace cardora
