#pragma once

#include <QRgb>
#include <QString>

namespace cardora {

enum class TextAlign { Left, Center, Right };
enum class FontKind { System, Bitmap };

/// How a text looks; a plain value. Variants chain: `format.withColor(0xFFE400).aligned(TextAlign::Right)`.
struct TextFormat {
    /// A comma-separated list of system fonts, of which the first installed one serves, or a bitmap font's
    /// name.
    QString font;

    /// In screen pixels, like `leading` and `letterSpacing`.
    double size = 24;
    QRgb color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool bold = false;
    bool underline = false;

    /// Extra room between lines.
    double leading = 0;
    double letterSpacing = 0;
    FontKind kind = FontKind::System;

    [[nodiscard]] static TextFormat bitmap(const QString& fontName, double size, QRgb color = 0xFFFFFF,
                                           TextAlign align = TextAlign::Left);

    [[nodiscard]] bool isBitmap() const { return kind == FontKind::Bitmap; }

    [[nodiscard]] TextFormat withSize(double newSize) const;
    [[nodiscard]] TextFormat withColor(QRgb newColor) const;
    [[nodiscard]] TextFormat withLeading(double newLeading) const;
    [[nodiscard]] TextFormat aligned(TextAlign newAlign) const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace cardora
