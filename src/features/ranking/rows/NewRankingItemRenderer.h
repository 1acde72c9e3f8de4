#pragma once

#include "platform/widgets/ItemRenderer.h"
#include "util/TouchHelper.h"

namespace cardora {

class Button;
class Image;
class Label;
class NineSliceImage;
class PhotoLoader;
struct RankingVO;

/// One row of the ranking window: the place (a medal for the first three), the face, the name, the value
/// ranked by and its move since the login. A friend at a table can be followed there; a tap opens the
/// player's card.
class NewRankingItemRenderer : public ItemRenderer<Ref<RankingVO>> {
protected:
    void initialize() override;
    void draw() override;

private:
    void showPlace();
    void showPhoto(const RankingVO& player);
    void showTrend(const RankingVO& player);
    void layOut();
    void showNick(const RankingVO& player);
    [[nodiscard]] static QString valueOf(const RankingVO& player);
    [[nodiscard]] static bool isTrackable(const RankingVO& player);

    void onTouch(const Touch& touch);
    void track();

    [[nodiscard]] bool isOwnRow() const;
    [[nodiscard]] bool isOnTrackButton(const DisplayObject* target) const;

    Ref<NineSliceImage> _background;
    Ref<NineSliceImage> _ownBackground;
    Ref<Image> _medal;
    Ref<Image> _placePlate;
    Ref<Label> _place;
    Ref<NineSliceImage> _photoFrame;
    Ref<PhotoLoader> _photo;
    Ref<Label> _nick;
    Ref<Label> _value;
    Ref<Image> _unit;
    Ref<Image> _trend;
    Ref<Button> _track;
    TouchHelper _touchHelper;
};

} // namespace cardora
