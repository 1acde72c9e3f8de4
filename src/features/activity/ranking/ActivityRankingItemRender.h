#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;
class Label;
class PhotoLoader;
struct ActivityRankingVO;

/// One player of an activity's ranking: a medal or the place, the photo, the name and the ranked value. A tap
/// opens the player's card, the own one for the player's own row.
class ActivityRankingItemRender : public ItemRenderer<Ref<ActivityRankingVO>> {
public:
    static constexpr QSizeF SIZE{696, 82};

protected:
    void initialize() override;
    void draw() override;

private:
    void showRank(int rank);
    void showPhoto(const ActivityRankingVO& player);
    void layOut();
    void onTouch(const Touch& touch);

    Ref<Label> _place;
    Ref<Image> _medal;
    Ref<PhotoLoader> _photo;
    Ref<Label> _name;
    Ref<Label> _number;
    TouchHelper _touchHelper;
};

} // namespace cardora
