#pragma once

#include "features/diamond/ranking/DiamondRankingPopUp.h"

namespace cardora {

/// The golden-key ranking, made anew at each opening.
class ActgoldenKeyRankPopup : public DiamondRankingPopUp {
public:
    ActgoldenKeyRankPopup();

protected:
    void openActivity() override;
    [[nodiscard]] Ref<List<Ref<DiamondVO>>> makeList() override;
};

} // namespace cardora
