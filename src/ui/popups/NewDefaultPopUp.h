#pragma once

#include "ui/popups/FramedPopUp.h"

namespace cardora {

class NineSliceImage;

/// The plainer frame: one rounded panel and a silent close button.
/// A subclass calls `NewDefaultPopUp::initialize` first and then adds its content.
class NewDefaultPopUp : public FramedPopUp {
public:
    /// In design pixels.
    explicit NewDefaultPopUp(double popUpWidth = 640, double popUpHeight = 420)
        : FramedPopUp(popUpWidth, popUpHeight) {}

protected:
    void initialize() override;
    void layOutFrame() override;

    Ref<NineSliceImage> backgroundBack;
};

} // namespace cardora
