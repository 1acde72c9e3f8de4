/*
 * Scales a design size, applies the marks and passes the format to a conversion that settles the
 * font kind. The constructor fixes the fonts, the render type and the scale, and the styling
 * methods only read them, so the same arguments give the same style for the object's whole life.
 */
#include "util/text/TextStyleSource.h"

#include "platform/text/SystemFonts.h"
#include "util/text/TextSettings.h"

#include <cmath>

namespace cardora {

namespace {

constexpr auto DEFAULT_FONT_NAMES = "Helvetica Neue, Helvetica, Roboto, Arial, _sans";

QString fontNamesFor(const TextSettings& settings) {
    // The system's font list is asked for only if there are keys to match.
    const QString deviceFont =
        settings.fontKeys.isEmpty() ? QString() : settings.deviceFont(SystemFonts::names());
    return deviceFont.isEmpty() ? DEFAULT_FONT_NAMES : deviceFont;
}

TextFormat converted(const TextFormat& format, FontKind kind, const QString& font) {
    // Returning early keeps the fields that the rebuild below leaves out, such as bold.
    if (format.kind == kind)
        return format;
    return {.font = font,
            .size = format.size,
            .color = format.color,
            .align = format.align,
            .letterSpacing = format.letterSpacing,
            .kind = kind};
}

} // namespace

TextStyleSource::TextStyleSource(const TextSettings& settings)
    : fontNames(fontNamesFor(settings)), textRenderType(settings.renderType),
      fontSizeScaleLevel(settings.sizeScaleLevel), textDirection(settings.direction), scale(settings.scale) {}

TextFormat TextStyleSource::toBitmapFont(const TextFormat& textFont) const {
    return converted(textFont, FontKind::Bitmap, SUB_MENU_TITLE_FMT);
}

TextFormat TextStyleSource::toTextFormat(const TextFormat& bitmapFont) const {
    return converted(bitmapFont, FontKind::System, fontNames);
}

TextFormat TextStyleSource::getPerfectTextFormat(const TextFormat& value) const {
    return drawsWithBitmapFonts() ? toBitmapFont(value) : toTextFormat(value);
}

TextFormat TextStyleSource::style(double designSize, QRgb color, int marks) const {
    const double size = designSize * scale;
    return getPerfectTextFormat({.font = fontNames,
                                 .size = marks & Rounded ? std::round(size) : size,
                                 .color = color,
                                 .align = marks & Centred ? TextAlign::Center : TextAlign::Left,
                                 .bold = (marks & Bold) != 0});
}

// Goes through style for the scaling and alignment alone; its font and the bold mark are then
// dropped in favour of the bitmap number font.
TextFormat TextStyleSource::numberStyle(double designSize, QRgb color, int marks) const {
    const TextFormat plain = style(designSize, color, marks);
    return TextFormat::bitmap(NUMBER_FONT, plain.size, color, plain.align);
}

// Type 3, bitmap and rich together, counts as bitmap here; 0, 2 and unknown numbers lead to system
// fonts.
bool TextStyleSource::drawsWithBitmapFonts() const {
    return textRenderType == TEXT_RENDER_TYPE_BITMAP || textRenderType == TEXT_RENDER_TYPE_BITMAP_AND_RICH;
}

} // namespace cardora
