#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

class Image;
class Label;
class Sprite;

/// The frame of the tournament pop-ups: a title between two emblems in the header band, and a picture of
/// cards and chips in the panel's lower right corner. Subclasses set the title, keep, move or drop the
/// picture, and fill the body.
class MatchCommonPopUp : public DefaultPopUp {
public:
    static constexpr double MATCH_POPUP_WIDTH = 560;
    static constexpr double MATCH_POPUP_HEIGHT = 354;
    static constexpr double MATCH_HEADER_HEIGHT = 52;
    /// The picture's opacity where text runs over it, faint enough to leave the text legible.
    static constexpr double POKER_UNDER_TEXT = 0.35;

    /// In design pixels.
    explicit MatchCommonPopUp(double popUpWidth = MATCH_POPUP_WIDTH, double popUpHeight = MATCH_POPUP_HEIGHT,
                              double headerHeight = MATCH_HEADER_HEIGHT,
                              double bottomHeight = DEFAULT_BAND_HEIGHT);

protected:
    void initialize() override;
    void layOutFrame() override;
    /// Centres the title row in the header band; a subclass that places its title elsewhere replaces this.
    void draw() override;

    /// Measures the title and sets the emblems beside it, the row's origin at its left emblem.
    void layOutTitleRow();

    Ref<Sprite> titleSprite;
    Ref<Image> lefticon;
    Ref<Image> rightIcon;
    Ref<Label> titleLabel;
    /// Part of the panel background; a subclass may move it or take it out.
    Ref<Image> pokerBg;
};

} // namespace cardora
