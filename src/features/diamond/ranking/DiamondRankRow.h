#pragma once

#include "features/diamond/DiamondVO.h"
#include "platform/widgets/ItemRenderer.h"

namespace cardora {

class Button;
class Image;
class Label;
class PhotoLoader;
struct RankingLook;

/// One player of the diamond ranking: the place, the photo, the nick and the diamonds. The row at the
/// player's own place of yesterday carries the claim of a top-three reward while it is owed.
class DiamondRankRow : public ItemRenderer<Ref<DiamondVO>> {
public:
    static constexpr double HEIGHT = 60;
    static constexpr int PODIUM = 3;

    [[nodiscard]] bool isClaimable() const;

protected:
    explicit DiamondRankRow(const RankingLook& look) : _look(look) {}

    void initialize() override;
    void draw() override;

private:
    void showPlace(int place);
    void showPhoto(const DiamondVO& player);
    void layOut();
    void claim();
    void onClaimReply(const QString& text);

    const RankingLook& _look;
    Ref<Image> _placeIcon;
    Ref<Label> _placeNumber;
    Ref<PhotoLoader> _photo;
    Ref<Label> _nick;
    Ref<Image> _countIcon;
    Ref<Label> _count;
    Ref<Button> _claim;
};

/// The diamond skin's row.
class ActDiamondRankRender : public DiamondRankRow {
public:
    ActDiamondRankRender();
};

/// The golden-key skin's row.
class ActgoldenRankRender : public DiamondRankRow {
public:
    ActgoldenRankRender();
};

} // namespace cardora
