#pragma once

#include "features/diamond/notices/RankRewardNotice.h"

namespace cardora {

/// The golden keys' notice, which opens a golden-key ranking of its own.
class ActgoldenRewardPopup : public RankRewardNotice {
public:
    explicit ActgoldenRewardPopup(int rank);

protected:
    TextPlace buildArt() override;
    Ref<Button> makeButton() override;
    void buildCloseButton() override;
    void onButton() override;
};

} // namespace cardora
