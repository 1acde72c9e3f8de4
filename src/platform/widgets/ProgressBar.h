#pragma once

#include "platform/widgets/Skin.h"
#include "platform/widgets/ValueRange.h"
#include "platform/widgets/Widget.h"

namespace cardora {

/// A fill that grows over a background, from the left or from the bottom. The range is 0 to 1 unless set.
class ProgressBar : public Widget {
public:
    ProgressBar(const Skin& background, const Skin& fill, Direction direction = Direction::Horizontal);

    [[nodiscard]] double value() const { return _range.clamp(_value); }
    void setValue(double value);
    void setRange(double minimum, double maximum);

    /// Between the background's edges and the fill.
    void setPadding(const Padding& padding);

protected:
    void draw() override;

private:
    Skin _background;
    Skin _fill;
    Direction _direction;
    ValueRange _range;
    double _value = 0;
    Padding _padding;
};

} // namespace cardora
