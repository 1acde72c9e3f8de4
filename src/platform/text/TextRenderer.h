#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class StyledText;
class TextLayout;

/// One way of setting text: with a bitmap font, with the device's fonts, or right to left.
class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    [[nodiscard]] virtual Ref<const TextLayout> layOut(const StyledText& text, double wrapWidth) const = 0;

    /// As `layOut`, but a text that needs more than `maxLines` or `maxWidth` is cut to fit and ends in "..".
    [[nodiscard]] Ref<const TextLayout> layOutWithin(const StyledText& text, double wrapWidth,
                                                     double maxWidth, int maxLines) const;
};

using TextRendererFactory = Ref<TextRenderer> (*)();

/// Sets text with the device's fonts, left to right.
[[nodiscard]] Ref<TextRenderer> textFieldTextRenderFactory();

/// Sets text with the format's bitmap font. A text with a character that the font lacks goes to the device's
/// fonts as a whole, so that accents, emoji and joined scripts stay intact.
[[nodiscard]] Ref<TextRenderer> bitmapFontTextRenderFactory();

/// Sets text with the device's fonts in right-to-left paragraphs.
[[nodiscard]] Ref<TextRenderer> RichTextFieldTextRenderFactory();

} // namespace cardora
