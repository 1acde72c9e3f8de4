#pragma once

#include "platform/core/Ref.h"

#include <QHash>
#include <QImage>

namespace cardora {

class Xml;

/// A sheet of white glyphs with its `.fnt` description. All measures are in pixels of the sheet. Of the sheet
/// only the glyphs' cover is kept, a quarter of its pixels' bytes.
class BitmapFont {
public:
    struct Glyph {
        QRect area;
        QPointF offset;
        double advance;
    };

    BitmapFont(const QImage& sheet, const Xml& description);

    /// Formats refer to a font by this name. A font without glyphs is a fault and is not registered.
    static void add(const QString& name, Ref<const BitmapFont> font);
    [[nodiscard]] static Ref<const BitmapFont> find(const QString& name);

    /// The glyphs' cover, one byte to a pixel.
    [[nodiscard]] const QImage& sheet() const { return _sheet; }
    [[nodiscard]] const QString& face() const { return _face; }
    [[nodiscard]] int weight() const { return _weight; }
    [[nodiscard]] double size() const { return _size; }
    [[nodiscard]] double lineHeight() const { return _lineHeight; }

    /// From the top of a line to its baseline.
    [[nodiscard]] double base() const { return _base; }

    [[nodiscard]] const Glyph* glyph(QChar character) const;
    [[nodiscard]] double kerning(QChar first, QChar second) const;
    [[nodiscard]] bool covers(const QString& text) const;

private:
    QImage _sheet;
    QString _face;
    int _weight;
    double _size;
    double _lineHeight;
    double _base;
    QHash<uint, Glyph> _glyphs;
    QHash<std::pair<uint, uint>, double> _kernings;
};

} // namespace cardora
