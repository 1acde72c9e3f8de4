/*
 * Puts a panel behind a framed pop-up and refits it at each layout.
 */
#include "ui/popups/NewDefaultPopUp.h"

#include "ui/Skins.h"
#include "ui/buttons/VXButton.h"

namespace cardora {

void NewDefaultPopUp::initialize() {
    backgroundBack = Skins::popPanelBg.addTo(*this);
    addCloseButton(VXButton::withIcon("closeBtn"));
    // Qualified, so that no subclass override runs before its content exists.
    NewDefaultPopUp::layOutFrame();
}

void NewDefaultPopUp::layOutFrame() {
    fitTo(*backgroundBack, frameArea());
    FramedPopUp::layOutFrame();
}

} // namespace cardora
