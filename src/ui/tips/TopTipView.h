#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class NineSliceImage;
struct TopTipData;

/// The face of the top banner: its plate, picture, text and button. A plain line that is too long can be
/// scrolled. Touches pass through all but the button.
class TopTipView : public Sprite {
public:
    TopTipView();

    /// Lays the tip out on a plate of that width in screen pixels, scrolled to its start.
    void show(const TopTipData& tip, double width);

    /// How far the text has to scroll; 0 when it fits.
    [[nodiscard]] double scrollLength() const { return _scrollLength; }
    void scrollTo(double scrollPos);

    /// The plate.
    [[nodiscard]] QRectF localBounds() const override;

private:
    void showText(const TopTipData& tip);
    void layOutWrapped(const TopTipData& tip);
    void layOutLine(const TopTipData& tip);

    Ref<NineSliceImage> _background;
    Ref<DisplayObject> _backImg;
    /// Holds the tip's picture and button.
    Ref<Sprite> _extras;
    Ref<Sprite> _textWindow;
    Ref<Label> _label;
    double _scrollSrcX = 0;
    double _scrollLength = 0;
};

} // namespace cardora
