/*
 * Checks text laid out in bitmap fonts built in memory, so that sizes, cuts and painted pixels
 * come out as exact numbers. The fixture draws a one-glyph sheet, describes it in font XML and
 * registers it under a name, which the text format then refers to. Markup or styled text goes
 * through the renderer to a layout, whose size, content or painting is compared. The last two
 * tests need no font: they cover the parsing of markup and the editing of a limited field.
 */
#include "platform/text/TextLayout.h"
#include "platform/core/Xml.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/EditableText.h"
#include "platform/text/Markup.h"
#include "platform/text/TextRenderer.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace cardora {

namespace {

// One grapheme made of three emoji and two joiners, eight UTF-16 units in all, so a cut or a caret
// step inside it would be easy to notice.
const QString FAMILY = QString::fromUtf8("👨‍👩‍👧");

/// Every glyph is a solid block of 16 × 32 that advances by 20; at size 20 that is 10 pixels a character.
class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() {
        QString chars = R"(<char id="32" xadvance="20"/>)";
        // The accented letter must be a single precomposed QChar here, as the loop adds a glyph
        // for each UTF-16 unit.
        for (const QChar character : QString("abc.ố"))
            chars += QString(R"(<char id="%1" width="16" height="32" xadvance="20"/>)")
                         .arg(int(character.unicode()));
        // The font's own size is 40, so text of size 20 is drawn at half scale: a line is 48 / 2 =
        // 24 high, and the pair "ca" moves 4 / 2 = 2 closer.
        const QString description =
            R"(<font><info face="Roboto" size="40"/><common lineHeight="48" base="32"/>
            <chars>%1</chars><kernings><kerning first="99" second="97" amount="-4"/></kernings></font>)";
        QImage sheet(16, 32, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        BitmapFont::add("blocks", make<BitmapFont>(sheet, Xml::parse(description.arg(chars).toUtf8())));
    }

    // Initialised before the constructor's body registers the font, so the format can only name
    // it; the font has to be there by the time text is laid out.
    const TextFormat format = TextFormat::bitmap("blocks", 20, 0xFF8000);
    const Ref<TextRenderer> renderer = bitmapFontTextRenderFactory();
};

} // namespace

// Empty text still takes one line of 24. "aa bb" fills 50 exactly and stays whole, while at 49 it
// breaks and the spaces at the break add no width. Seven letters at width 30 split 3 + 3 + 1, and
// "b" joins the last. A width of 1 still takes one letter a line. The combining marks must compose
// into the one glyph the font has. A line is as high as its largest text: 48 + 24 = 72.
TEST_F(TextLayoutTest, BreaksAndMeasuresLines) {
    const struct {
        QString markup;
        double wrapWidth;
        QSizeF size;
    } cases[] = {
        {"", 50, {0, 24}},
        {"aa bb", 50, {50, 24}},
        {"aa   bb", 49, {20, 48}},
        {"aaaaaaa b", 30, {30, 72}},
        {"ab", 1, {10, 48}},
        {"a<br/><br>b", TextLayout::NO_WRAP, {10, 72}},
        {"ca", TextLayout::NO_WRAP, {18, 24}},
        {"o\u0302\u0301", TextLayout::NO_WRAP, {10, 24}},
        {"a<font size='40'>b</font>\na", TextLayout::NO_WRAP, {30, 72}},
    };
    for (const auto& [markup, wrapWidth, size] : cases)
        EXPECT_EQ(renderer->layOut(Markup::parse(markup, format), wrapWidth)->size(), size)
            << qPrintable(markup);
}

TEST_F(TextLayoutTest, PaintsTintedAlignedGlyphsWithCrispEdges) {
    QImage image(50, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Right aligned in 50, the 10 wide advance starts at x = 40; the glyph at half scale covers x
    // 40 to 47 and y 0 to 15, so the points checked below lie just inside and just outside its
    // edges.
    renderer->layOut(StyledText(format.aligned(TextAlign::Right), "a"), 50)->paint(painter, 50);

    EXPECT_EQ(image.pixel(40, 0), 0xFFFF8000);
    EXPECT_EQ(image.pixel(47, 15), 0xFFFF8000);
    for (const QPoint outside : {QPoint(39, 8), QPoint(48, 8), QPoint(44, 16)})
        EXPECT_EQ(qAlpha(image.pixel(outside)), 0);
}

// The glyphs of a pair kerned together overlap; where they do, each lets the other show through what it
// leaves uncovered, as white painted over white.
TEST_F(TextLayoutTest, OverlappingGlyphsCoverEachOtherAsPaintedOnesDo) {
    QImage sheet(16, 32, QImage::Format_ARGB32_Premultiplied);
    // In a premultiplied format this is white at half cover, not grey.
    sheet.fill(qRgba(128, 128, 128, 128));
    const QString description =
        R"(<font><info face="Roboto" size="20"/><common lineHeight="32" base="32"/><chars>
        <char id="99" width="16" height="32" xadvance="16"/><char id="97" width="16" height="32" xadvance="16"/>
        </chars><kernings><kerning first="99" second="97" amount="-4"/></kernings></font>)";
    // Size 20 in a font of size 20 is unscaled: "c" covers x 0 to 15, and "a" starts at 16 - 4 =
    // 12 and ends at 27, so they share x 12 to 15.
    BitmapFont::add("veils", make<BitmapFont>(sheet, Xml::parse(QString(description).toUtf8())));

    QImage image(40, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer->layOut(StyledText(TextFormat::bitmap("veils", 20, 0xFFFFFF), "ca"), 40)->paint(painter, 40);
    painter.end();

    EXPECT_EQ(qAlpha(image.pixel(4, 16)), 128);
    // Source-over adds the second half to what the first leaves open: 128 + 128 × 127 / 255 ≈ 192.
    // Adding the two alphas outright would give full cover.
    EXPECT_EQ(qAlpha(image.pixel(13, 16)), 192) << "where the two overlap";
    EXPECT_EQ(qAlpha(image.pixel(24, 16)), 128);
    EXPECT_EQ(qAlpha(image.pixel(30, 16)), 0);
}

TEST_F(TextLayoutTest, CutsToFitWithoutSplittingAGrapheme) {
    const auto cut = [&](const QString& text, double wrapWidth, double width, int lines) {
        return renderer->layOutWithin(StyledText(format, text), wrapWidth, width, lines)->content().text();
    };
    EXPECT_EQ(cut("aabbb", TextLayout::NO_WRAP, 50, 1), "aabbb");
    // Six letters need 60, so the two dots take 20 of the 50 and three letters remain. In a width
    // of 5 the dots stay although they do not fit.
    EXPECT_EQ(cut("aabbbb", TextLayout::NO_WRAP, 50, 1), "aab..");
    EXPECT_EQ(cut("aabbbb", TextLayout::NO_WRAP, 5, 1), "..");
    EXPECT_EQ(cut("aaa bbbb aaa", 40, 40, 2), "aaa bb..");

    const auto one = renderer->layOut(StyledText(format, FAMILY), TextLayout::NO_WRAP)->size();
    EXPECT_LT(one.width(), 2 * format.size) << "drawn as one picture";
    EXPECT_EQ(one.height(), 24) << "in the bitmap font's line height";
    // Three pictures are wider than 2.9, so two remain and the dots go into the 0.9 left over; a
    // cut by UTF-16 units could end inside a picture.
    EXPECT_EQ(cut(FAMILY.repeated(5), TextLayout::NO_WRAP, 2.9 * one.width(), 1), FAMILY + FAMILY + "..");
}

TEST(MarkupTest, NestsFormatsDropsOtherTagsAndKeepsEscapedWordsPlain) {
    const QString words = "<b>&amp;";
    const auto text = Markup::parse("</font>a<FONT COLOR='#ffe400'><img src='x.png'>" +
                                        Markup::font(words, 28) + "b</font>1 < 2&#x1EA1;&nothing;",
                                    {.size = 20});
    // The stray closing tag and the image vanish, but a lone "<" and an unknown entity stay as
    // typed. The escaped words fill indexes 1 to 8, "b" is at 9 and "1" at 10, which the formats
    // below rely on.
    EXPECT_EQ(text.text(), "a" + words + "b1 < 2ạ&nothing;");
    EXPECT_EQ(text.formatAt(1), (TextFormat{.size = 28, .color = 0xFFE400}));
    EXPECT_EQ(text.formatAt(9), (TextFormat{.size = 20, .color = 0xFFE400}));
    EXPECT_EQ(text.formatAt(10), TextFormat{.size = 20});
}

TEST(EditableTextTest, KeepsToItsLimitsAndToWholeGraphemes) {
    EditableText field;
    field.setMaxChars(12);
    field.insert("a\n" + FAMILY + FAMILY);
    // The line break turns into a space. With one family the text has 2 + 8 = 10 units; a second
    // would make 18, over the limit of 12, and is left out whole.
    EXPECT_EQ(field.text(), "a " + FAMILY);

    field.moveLeft(false);
    field.insert("xyz");
    // One step left passes the whole family, and only two units are free, so "z" is dropped.
    EXPECT_EQ(field.text(), "a xy" + FAMILY);

    // Forward takes the family whole and backward takes "y", leaving "a x". The character filter
    // then applies to what is inserted, not to the letters already there.
    field.eraseForward();
    field.eraseBackward();
    field.setAllowedCharacters("0123456789");
    field.insert("4b2");
    EXPECT_EQ(field.text(), "a x42");
}

} // namespace cardora
