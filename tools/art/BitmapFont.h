#pragma once

#include "markup/Xml.h"

#include <QFont>
#include <QImage>
#include <QPainterPath>

#include <vector>

namespace cardora::assets {

/// A <font>: white glyphs on one picture, and the .fnt file that says where each lies.
class BitmapFont {
public:
    explicit BitmapFont(Node element);

    [[nodiscard]] QSize sheetSize() const { return _sheetSize; }
    [[nodiscard]] QImage paint() const;
    [[nodiscard]] QByteArray description() const;

private:
    /// One character: its outline, its measures, and its place on the sheet.
    struct Glyph {
        QChar character;
        /// About the start of the base line, like `bounds`.
        QPainterPath outline;
        QRect bounds;
        double advance = 0;
        QRect cell;
    };

    void readGlyphs(const QString& characters);
    void packGlyphs();
    void describeGlyphs(Node chars) const;
    void describeKernings(Node kernings) const;

    QFont _font;
    int _base;
    int _lineHeight;
    std::vector<Glyph> _glyphs;
    QSize _sheetSize;
};

} // namespace cardora::assets
