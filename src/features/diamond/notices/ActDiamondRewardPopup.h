#pragma once

#include "features/diamond/notices/RankRewardNotice.h"

namespace cardora {

/// The diamonds' notice: the place's medal, and a button to the kept diamond ranking.
class ActDiamondRewardPopup : public RankRewardNotice {
public:
    explicit ActDiamondRewardPopup(int rank);

protected:
    TextPlace buildArt() override;
    Ref<Button> makeButton() override;
    void buildCloseButton() override;
    void onButton() override;
};

} // namespace cardora
