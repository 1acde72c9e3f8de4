#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class VXUser;
struct RankingVO;

/// One player of the ranking strip. A tap opens the full rankings.
class UserRankingRender : public ItemRenderer<Ref<RankingVO>> {
public:
    static constexpr QSizeF SIZE{150, 120};

protected:
    void initialize() override;
    void draw() override;

private:
    void onTouch(const Touch& touch);

    Ref<VXUser> _user;
    TouchHelper _touchHelper;
};

} // namespace cardora
