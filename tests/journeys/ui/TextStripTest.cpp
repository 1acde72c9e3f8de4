#include "platform/display/Bitmaps.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/GlyphCover.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextRenderer.h"
#include "tests/support/Journey.h"

#include <QPainter>

#include <algorithm>

namespace cardora {

namespace {

constexpr auto FONT = "SUB_MENU_TITLE_FMT";
/// In levels of a channel: what averaging in other steps than the painter's may move a pixel by.
constexpr int TOLERANCE = 2;

class TextStrip : public Journey {
protected:
    /// The words in white at the glyphs' own size, where nothing is reduced: their cover.
    [[nodiscard]] QImage whiteAtSheetSize(const QString& words) const {
        const double size = BitmapFont::find(FONT)->size();
        const auto layout = bitmapFontTextRenderFactory()->layOut(
            StyledText(TextFormat::bitmap(FONT, size, WHITE), words), TextLayout::NO_WRAP);
        QImage white = Bitmaps::transparent(layout->size().toSize() + QSize(2, 2) * int(size));
        QPainter painter(&white);
        painter.translate(size, size);
        layout->paint(painter, layout->size().width());
        return white;
    }
};

[[nodiscard]] int largestDifference(const QImage& one, const QImage& other) {
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return largest;
}

} // namespace

// A strip reduced and tinted in one pass shows as the painter's smooth scaling and tint of white glyphs did,
// marks and all, at the sizes of the game's text at both screen sizes.
TEST_F(TextStrip, ReducedInOnePassItShowsAsThePaintersScalingOfWhiteGlyphs) {
    launch();
    const double sheetSize = BitmapFont::find(FONT)->size();
    for (const QString& words :
         {QString("Người chia bài"), QString("Đồng ý, Hủy"), QString("Bạn đã dùng hết lượt cứu trợ"),
          QString("Ẩn ữ ỹ ặ ờ ộ ể 1.250.000")}) {
        ASSERT_TRUE(BitmapFont::find(FONT)->covers(words)) << words.toStdString();
        const QImage white = whiteAtSheetSize(words);
        const QImage cover = white.convertToFormat(QImage::Format_Alpha8);
        for (const double size : {16.0, 20.0, 24.0, 30.0, 45.0, 54.0}) {
            const QSize reduced = (QSizeF(white.size()) * size / sheetSize).toSize();
            for (const Color tint : {Color(0xFFE38A), Color(0x1A1D24)}) {
                const QImage strip = GlyphCover::tinted(cover, reduced, tint);
                const QImage painted = Bitmaps::tinted(Bitmaps::scaled(white, reduced), tint);
                ASSERT_EQ(strip.size(), painted.size());
                EXPECT_LE(largestDifference(strip, painted), TOLERANCE)
                    << words.toStdString() << " at " << size;
            }
        }
    }
}

} // namespace cardora
