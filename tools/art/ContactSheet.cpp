/*
 * Lays the pictures out on one wide sheet in two passes. The first reserves a cell for each
 * picture with its caption, and the second paints into those cells once the packer can tell how
 * large the sheet must be. Both passes walk the pictures in the same order, so a cell's index is
 * also its picture's.
 */
#include "art/ContactSheet.h"

#include "art/ShelfPacker.h"
#include "markup/Xml.h"

#include <QFontMetrics>
#include <QPainter>

namespace cardora::assets {
namespace {

constexpr int WIDTH = 1960;
constexpr int GAP = 14;
constexpr int CAPTION_SIZE = 12;
constexpr int CAPTION_HEIGHT = 32;
constexpr QColor BACKGROUND(0x1B, 0x35, 0x57);
constexpr QColor PICTURE_AREA(0x22, 0x40, 0x66);
constexpr QColor CAPTION(0xB5, 0xC7, 0xE0);

QString captionOf(const Picture& picture) {
    return picture.id + "\n" + toText(picture.size.width()) + " × " + toText(picture.size.height());
}

} // namespace

QImage contactSheet(const std::vector<Picture>& pictures, double zoom) {
    QFont font("Roboto");
    font.setPixelSize(CAPTION_SIZE);
    ShelfPacker packer(WIDTH, GAP);
    std::vector<QRect> cells;
    for (const Picture& picture : pictures) {
        const QSize size = (picture.size * zoom).toSize() + QSize(0, CAPTION_HEIGHT);
        // A cell is widened to its caption, so that a narrow picture's text stays inside it. A 100
        // by 50 picture at zoom 2 asks for at least 200 by 132.
        cells.push_back(packer.place(size.expandedTo(QFontMetrics(font).size(0, captionOf(picture)))));
    }

    QImage sheet(packer.size(), QImage::Format_RGB32);
    sheet.fill(BACKGROUND);
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(CAPTION);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const QRect area(cells[i].topLeft(), (pictures[i].size * zoom).toSize());
        painter.fillRect(area, PICTURE_AREA);
        painter.drawImage(area.topLeft(), pictures[i].paint(area.size()));
        painter.drawText(cells[i], Qt::AlignLeft | Qt::AlignBottom, captionOf(pictures[i]));
    }
    return sheet;
}

} // namespace cardora::assets
