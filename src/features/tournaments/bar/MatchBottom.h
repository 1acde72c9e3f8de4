#pragma once

#include "domain/match/SngMttVO.h"
#include "platform/widgets/Control.h"

namespace cardora {

class CupContainer;
class Image;
class Label;
class VXAnimation;

/// The bar along the bottom of the tournament halls: the player's place and points in the ranking, the
/// distance to the next place, the income with its trend, and the cups won.
class MatchBottom : public Control {
public:
    static constexpr double BAR_HEIGHT = 101;

    void showInfo(const SngMttVO& standing);
    /// Back to the look before any standing, when the login ends.
    void clear();

    /// Slides the bar up to that height, in screen pixels, and lets its ranking twinkle.
    void movePlay(double y);

protected:
    void initialize() override;
    void draw() override;

private:
    std::optional<SngMttVO> _shown;
    Ref<Image> _background;
    Ref<Image> _rankingBadge;
    Ref<Label> _ranking;
    Ref<Image> _pointsIcon;
    Ref<Label> _points;
    Ref<Label> _distance;
    Ref<Label> _incomeCaption;
    Ref<Image> _incomeIcon;
    Ref<Label> _income;
    Ref<Image> _up;
    Ref<Image> _down;
    Ref<CupContainer> _cups;
    std::vector<Ref<VXAnimation>> _twinkles;
};

} // namespace cardora
