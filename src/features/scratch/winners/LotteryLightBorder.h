#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class ImageBatch;

/// A frame of light dots round the scratch ticket's prize column. It follows the column's height and blinks
/// three times for a win.
class LotteryLightBorder : public Sprite {
public:
    static constexpr double WIDTH = 268;
    /// The change of the dots' alpha per frame.
    static constexpr double ALPHA_VELOCITY = 0.05;

    LotteryLightBorder();

    /// In screen pixels; the frame is built anew for it.
    void setBorderHeight(double height);
    [[nodiscard]] double borderHeight() const { return _height; }

    void glow();
    [[nodiscard]] bool isGlowing() const { return _glowing; }

    [[nodiscard]] int numDots() const;
    [[nodiscard]] double dotsAlpha() const;

private:
    void glowStep();

    Ref<Image> _dot;
    Ref<ImageBatch> _dots;
    double _height = 0;
    int _blinkCount = 0;
    double _alphaStep = 0;
    bool _glowing = false;
};

} // namespace cardora
