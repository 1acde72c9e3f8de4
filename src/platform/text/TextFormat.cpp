/*
 * Makes formats out of others: each variant copies the whole format and changes one field of the
 * copy, so the original stays as it was and a new field is carried along without a change here.
 */
#include "platform/text/TextFormat.h"

namespace cardora {

TextFormat TextFormat::bitmap(const QString& fontName, double size, QRgb color, TextAlign align) {
    return {.font = fontName, .size = size, .color = color, .align = align, .kind = FontKind::Bitmap};
}

TextFormat TextFormat::withSize(double newSize) const {
    TextFormat variant = *this;
    variant.size = newSize;
    return variant;
}

TextFormat TextFormat::withColor(QRgb newColor) const {
    TextFormat variant = *this;
    variant.color = newColor;
    return variant;
}

TextFormat TextFormat::withLeading(double newLeading) const {
    TextFormat variant = *this;
    variant.leading = newLeading;
    return variant;
}

TextFormat TextFormat::aligned(TextAlign newAlign) const {
    TextFormat variant = *this;
    variant.align = newAlign;
    return variant;
}

} // namespace cardora
