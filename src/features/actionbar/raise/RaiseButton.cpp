/*
 * Sets up a preset button with stretched skins, a scaled height and a width taken as given. The
 * pressed skin and the pressed text colour each serve two of the three states passed on.
 */
#include "features/actionbar/raise/RaiseButton.h"

#include "framework/Layout.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin UP_SKIN{"room-raise-btn-up", {14, 14, 4, 58}};
constexpr SlicedSkin DOWN_SKIN{"room-raise-btn-down", {14, 14, 4, 58}};
constexpr double TEXT_SIZE = 20;
constexpr QRgb UP_COLOR = 0xABB1BB;
constexpr QRgb DOWN_COLOR = 0x464747;

} // namespace

RaiseButton::RaiseButton(const QString& label, double width) : Button(UP_SKIN, DOWN_SKIN, DOWN_SKIN) {
    setSize(width, layoutScale(HEIGHT));
    setLabel(label);
    const TextFormat up = textStyles().style(TEXT_SIZE, UP_COLOR, TextStyleSource::Centred);
    // The three formats differ only in colour, so the text keeps its size and alignment when
    // pressed.
    textStyles().tryUseBitmapFont(*this, up, up.withColor(DOWN_COLOR), up.withColor(DOWN_COLOR));
}

} // namespace cardora
