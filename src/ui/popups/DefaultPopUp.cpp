/*
 * Builds the panels, header light and close button once in `initialize`, and sizes them separately
 * in `layOutFrame`, so that a changed size needs only the second step. The header and bottom
 * heights decide all the areas used here.
 */
#include "ui/popups/DefaultPopUp.h"

#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"

namespace cardora {

DefaultPopUp::DefaultPopUp(double popUpWidth, double popUpHeight, double headerHeight, double bottomHeight)
    : FramedPopUp(popUpWidth, popUpHeight), EDGE_DISTANCE(layoutScale(DEFAULT_BAND_HEIGHT)),
      HEADER_HEIGHT(layoutScale(headerHeight)), BOTTOM_HEIGHT(layoutScale(bottomHeight)) {}

void DefaultPopUp::initialize() {
    background = add<Sprite>();
    backgroundBack = Skins::backgroundBackScale9Textures.addTo(*background);
    backgroundUp = Skins::backgroundUpScale9Textures.addTo(*background);
    _headerLight = addHeaderLight();
    addCloseButton();
    // The qualified call skips a subclass's override, whose own children do not exist yet. The
    // close button must already be there, since the base layout moves it.
    DefaultPopUp::layOutFrame();
}

void DefaultPopUp::layOutFrame() {
    fitTo(*backgroundBack, frameArea());
    fitTo(*backgroundUp, bodyArea());
    fitTo(*_headerLight, headerArea());
    FramedPopUp::layOutFrame();
}

Ref<Label> DefaultPopUp::addTitle(const QString& text) {
    return addTitle(text, textStyles().titleTextFormat);
}

Ref<Label> DefaultPopUp::addTitle(const QString& text, const TextFormat& format) {
    const auto title = add<Label>(text, format.aligned(TextAlign::Center));
    title->setTouchable(false);
    title->setVerticalAlign(Align::Center);
    fitTo(*title, headerArea());
    return title;
}

} // namespace cardora
