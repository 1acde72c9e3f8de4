#pragma once

#include "ui/popups/FramedPopUp.h"

namespace cardora {

class Label;
class NineSliceImage;
struct TextFormat;

/// The frame of most pop-ups: a panel with an inner panel between a lit header band and a bottom band.
/// A subclass calls `DefaultPopUp::initialize` first and then adds its content.
class DefaultPopUp : public FramedPopUp {
public:
    static constexpr double DEFAULT_HEADER_HEIGHT = 64;
    static constexpr double DEFAULT_BAND_HEIGHT = 16;

    /// In design pixels.
    explicit DefaultPopUp(double popUpWidth = 640, double popUpHeight = 420,
                          double headerHeight = DEFAULT_BAND_HEIGHT,
                          double bottomHeight = DEFAULT_BAND_HEIGHT);

protected:
    void initialize() override;
    void layOutFrame() override;

    /// Adds a title centred in the header band, in the usual style unless given another.
    Ref<Label> addTitle(const QString& text);
    Ref<Label> addTitle(const QString& text, const TextFormat& format);

    [[nodiscard]] QRectF headerArea() const { return {0, 0, double(POPUP_WIDTH), HEADER_HEIGHT}; }
    [[nodiscard]] QRectF bodyArea() const { return innerArea(HEADER_HEIGHT, BOTTOM_HEIGHT); }
    [[nodiscard]] QRectF bottomArea() const {
        return {0, POPUP_HEIGHT - BOTTOM_HEIGHT, double(POPUP_WIDTH), BOTTOM_HEIGHT};
    }

    /// In screen pixels. `EDGE_DISTANCE` is the usual margin.
    const double EDGE_DISTANCE;
    double HEADER_HEIGHT;
    double BOTTOM_HEIGHT;

    /// Holds the panel and the inner panel.
    Ref<Sprite> background;
    Ref<NineSliceImage> backgroundBack;
    Ref<NineSliceImage> backgroundUp;

private:
    Ref<DisplayObject> _headerLight;
};

} // namespace cardora
