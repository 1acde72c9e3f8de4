#pragma once

#include "platform/widgets/Check.h"

namespace cardora {

/// The base of the game's check boxes: it clicks when flipped, and takes touches well beyond its box.
class CheckBox : public Check {
protected:
    /// In design pixels, from the box's top left corner.
    struct Metrics {
        double labelOffset;
        QRectF touchArea;
    };

    CheckBox(const QString& text, const TextFormat& unselectedFormat, const TextFormat& selectedFormat,
             const Metrics& metrics);

    /// A press previews the look that the release will bring.
    void setFlippingSkins(const Skin& unselected, const Skin& selected);

    /// The mark of the selected states, at an offset in design pixels.
    void setTick(const Skin& tick, QPointF offset);

    void draw() override;

private:
    QRectF _touchArea;
};

} // namespace cardora
