#pragma once

#include "platform/core/Owner.h"

#include <QRectF>
#include <deque>

namespace cardora {

class DisplayObject;
class Label;
class Sprite;
class Wheel;

/// The last two prizes of the lucky wheel, each a copy of the slot's picture that flies from the wheel into
/// the lower panel, with a line beside it.
class WheelHistory : public Owner {
public:
    static constexpr int MAX_ROWS = 2;
    static constexpr double ROW_HEIGHT = 72;

    /// The rows go on `layer`; `panel` is in its coordinates, in screen pixels.
    WheelHistory(Sprite& layer, QRectF panel) : _layer(layer), _panel(panel) {}

    void addRow(const Wheel& face, int slotIndex, const QString& prizeText);
    void clear();
    [[nodiscard]] int rows() const { return int(_rows.size()); }

private:
    struct Row {
        Ref<DisplayObject> picture;
        Ref<Label> label;
    };

    void dropOldest();
    [[nodiscard]] Ref<DisplayObject> copyOf(const Wheel& face, int slotIndex) const;

    Sprite& _layer;
    QRectF _panel;
    std::deque<Row> _rows;
};

} // namespace cardora
