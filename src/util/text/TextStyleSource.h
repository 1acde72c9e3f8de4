#pragma once

#include "platform/text/TextFormat.h"

namespace cardora {

struct TextSettings;

/// The two bitmap fonts that the game root registers.
inline constexpr auto SUB_MENU_TITLE_FMT = "SUB_MENU_TITLE_FMT";
inline constexpr auto NUMBER_FONT = "NUMBER_FONT";

/// Makes text styles for the screen's scale and the language's way of drawing text.
class TextStyleSource {
public:
    static constexpr int LARGE_FONT_SIZE = 1;
    static constexpr int MIDDLE_FONT_SIZE = 2;
    static constexpr int SMALL_FONT_SIZE = 3;

    static constexpr int TEXT_RENDER_TYPE_TEXTFIELD = 0;
    static constexpr int TEXT_RENDER_TYPE_BITMAP = 1;
    static constexpr int TEXT_RENDER_TYPE_RICH = 2;
    static constexpr int TEXT_RENDER_TYPE_BITMAP_AND_RICH = 3;

    static constexpr auto TEXT_DIRECTION_RTL = "rtl";
    static constexpr auto TEXT_DIRECTION_LTR = "ltr";

    static constexpr QRgb LIGHT_TEXT_COLOR = 0xF5F5F5;
    static constexpr QRgb DARK_TEXT_COLOR = 0x1A1A1A;
    static constexpr QRgb SELECTED_TEXT_COLOR = 0xFF9900;
    static constexpr QRgb DISABLED_TEXT_COLOR = 0x999999;

    explicit TextStyleSource(const TextSettings& settings);

    const QString fontNames;
    const int textRenderType;
    const int fontSizeScaleLevel;
    const QString textDirection;
    const double scale;

    /// The conversions keep only size, colour, alignment and letter spacing, unless the kind is right
    /// already.
    [[nodiscard]] TextFormat toBitmapFont(const TextFormat& textFont) const;
    [[nodiscard]] TextFormat toTextFormat(const TextFormat& bitmapFont) const;

    /// The style in the kind that the default renderer takes.
    [[nodiscard]] TextFormat getPerfectTextFormat(const TextFormat& value) const;

    /// A style that the catalogue lacks, from a size in design pixels.
    [[nodiscard]] TextFormat style(double designSize, QRgb color, int marks = 0) const;

    /// A style in the number font, from a size in design pixels.
    [[nodiscard]] TextFormat numberStyle(double designSize, QRgb color = 0xFFFFFF, int marks = 0) const;

    enum Mark { Bold = 1, Centred = 2, Rounded = 4 };

protected:
    [[nodiscard]] bool drawsWithBitmapFonts() const;
};

} // namespace cardora
