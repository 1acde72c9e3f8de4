#include "ui/match/SmallGreenButton.h"

#include "framework/Layout.h"
#include "platform/widgets/Button.h"
#include "ui/Skins.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {
/// Around the label of a button that is given no size, in design pixels.
constexpr double PADDING_X = 14;
constexpr double PADDING_Y = 8;
} // namespace

void styleSmallGreenButton(Button& button, const QString& label, std::optional<double> width,
                           std::optional<double> height) {
    button.setSkins(Skins::greenUpScale9Textures, Skins::greenDownScale9Textures,
                    Skins::disabledScale9Textures);
    button.setLabel(label, textStyles().smallLightTextFormat);
    button.setPadding(paddingOf(layoutScale(PADDING_X), layoutScale(PADDING_Y)));
    if (width)
        button.setMinWidth(*width);
    if (height)
        button.setHeight(*height);
}

} // namespace cardora
