#include "ui/match/SmallGreenButton.h"

#include "platform/widgets/Button.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"

namespace cardora {

void styleSmallGreenButton(Button& button, const QString& label, std::optional<double> width,
                           std::optional<double> height) {
    button.setSkins(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                    Skins::disabledScale9Textures);
    button.setLabel(label, textStyles().smallLightTextFormat);
    if (width)
        button.setMinWidth(*width);
    if (height)
        button.setHeight(*height);
}

} // namespace cardora
