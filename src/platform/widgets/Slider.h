#pragma once

#include "platform/widgets/Skin.h"
#include "platform/widgets/ValueRange.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class SkinSlot;

/// A thumb that is dragged along a track without steps; a press on the track brings it there.
/// The minimum is at the left or at the bottom, and the thumb stays within the slider's length.
class Slider : public Widget {
public:
    Slider(const Skin& track, const Skin& thumb, Direction direction = Direction::Horizontal);

    /// Raised for a change by code too.
    Signal<double> changed;
    Signal<> interactionBegan;
    Signal<> interactionEnded;

    [[nodiscard]] double value() const { return _value; }
    void setValue(double value);
    void setValueSilently(double value);

    /// 0 to 1 unless set. The value is held within it.
    [[nodiscard]] double minimum() const { return _range.minimum; }
    [[nodiscard]] double maximum() const { return _range.maximum; }
    void setRange(double minimum, double maximum);

    /// Covers the track from the minimum to the thumb's centre.
    void setFill(const Skin& fill);

    [[nodiscard]] bool isDragged() const { return _grip.has_value(); }

    /// In the slider's coordinates.
    [[nodiscard]] QPointF thumbCenter() const;

    void setEnabled(bool enabled) override;

protected:
    void draw() override;
    void leaveStage() override;
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    void onTouch(const Touch& touch);
    void endInteraction();

    /// Distances count along the slider from the end of its minimum.
    [[nodiscard]] double distanceOf(QPointF local) const;
    [[nodiscard]] double thumbDistance() const;
    [[nodiscard]] double thumbLength() const;
    [[nodiscard]] double length() const;
    [[nodiscard]] QRectF band(double start, double end, const Skin& skin) const;

    Direction _direction;
    Skin _track;
    Skin _thumb;
    Ref<SkinSlot> _fillSlot;
    Ref<SkinSlot> _thumbSlot;
    ValueRange _range;
    double _value = 0;

    /// How far from its centre the finger holds the thumb.
    std::optional<double> _grip;
};

} // namespace cardora
