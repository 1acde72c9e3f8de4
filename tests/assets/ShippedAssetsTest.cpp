/*
 * Checks the assets built for this configuration against the program's own sources and against
 * each other. One case collects the text ids that the code mentions and looks them up in the
 * language file; the others compare texts that must agree and make sure that the fonts have the
 * characters they need. Files are found relative to the test program, so the assets must be built
 * first and the source tree must be in its place.
 */
#include "platform/core/Xml.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

namespace cardora {
namespace {

/// Settings that the language file may leave out.
const QSet<QString> OPTIONAL_IDS{"COMMON.TEXT_RENDER_TYPE_ANDROID", "COMMON.TEXT_RENDER_TYPE_IOS"};

/// The keys of the persistent store and of the plug-in callbacks look like text ids.
const QStringList KEY_FILES{"CookieKeys.h", "PluginCallbacks.h"};

// An unreadable file is recorded as a failure and read as empty text, so the caller goes on.
QString read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

Xml shipped(const QString& path) {
    return Xml::parse(read(QCoreApplication::applicationDirPath() + "/../app/" + path).toUtf8());
}

QSet<QString> captures(const QRegularExpression& pattern, const QString& text) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
        found.insert(match.captured(1));
    }
    return found;
}

/// An id that the code asks about before it uses it may be absent.
QSet<QString> textIdsIn(QString code) {
    // Only lines that hold nothing but a comment are dropped; a comment after code is still
    // searched.
    static const QRegularExpression COMMENT(R"(^\s*//.*$)", QRegularExpression::MultilineOption);
    // The last character may not be an underscore, so a beginning such as "ROOM.SEAT_", which code
    // may complete at run time, is not taken for an id.
    static const QRegularExpression ID(R"re("([A-Z][A-Z_]+\.[A-Z]\w*[A-Za-z0-9])")re");
    static const QRegularExpression PROBED(R"re(\bhas(?:Text|Array|Map|Xml)\("([\w.]+)")re");
    code.remove(COMMENT);
    // One probe excuses the id throughout this file, but not in other files.
    return captures(ID, code) - captures(PROBED, code);
}

QSet<QString> definedTextIds() {
    QSet<QString> ids;
    for (const Xml& bundle : shipped("lang/vn_VN_selka.xml").children()) {
        for (const Xml& entry : bundle.children()) {
            ids.insert(bundle.attribute("name") + "." + entry.attribute("name"));
        }
    }
    return ids;
}

// Splits the id at its first dot. When nothing matches, the failure is recorded here, because two
// missing texts would otherwise compare as equal.
QString shippedText(const QString& id) {
    const QString bundleName = id.section('.', 0, 0);
    const QString entryName = id.section('.', 1);
    for (const Xml& bundle : shipped("lang/vn_VN_selka.xml").children()) {
        for (const Xml& entry : bundle.children()) {
            if (bundle.attribute("name") == bundleName && entry.attribute("name") == entryName) {
                return entry.attribute("value");
            }
        }
    }
    ADD_FAILURE() << id.toStdString() << " is not in the language file";
    return {};
}

QSet<QChar> charactersOf(const Xml& font) {
    QSet<QChar> characters;
    for (const Xml& glyph : font.descendants("char")) {
        characters.insert(QChar(glyph.attribute("id").toInt()));
    }
    return characters;
}

// Returns the characters that the font does not have, so an empty result means success and a
// failed comparison prints exactly what is missing. The text is taken by value because it is cut
// down in place.
QString lacking(const Xml& font, QString text) {
    const QSet<QChar> characters = charactersOf(font);
    return text.removeIf([&](QChar character) { return characters.contains(character); });
}

TEST(ShippedAssetsTest, EveryTextIdThatTheCodeNamesIsInTheLanguageFile) {
    const QSet<QString> allowed = definedTextIds() + OPTIONAL_IDS;
    QSet<QString> named;
    QDirIterator files(QCoreApplication::applicationDirPath() + "/../../../src", {"*.h", "*.cpp"},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (KEY_FILES.contains(file.fileName())) {
            continue;
        }
        const QSet<QString> ids = textIdsIn(read(file.filePath()));
        for (const QString& id : ids - allowed) {
            ADD_FAILURE() << file.fileName().toStdString() << " names " << id.toStdString();
        }
        named += ids;
    }
    // With a wrong path the loop would find no files and the test would pass without checking
    // anything.
    EXPECT_TRUE(named.contains("COMMON.CANCEL")) << "the search found no sources";
}

/// One stored switch edited from two places: the table's drop-down and the settings pop-up.
TEST(ShippedAssetsTest, ASwitchShownInTwoPlacesHasOneName) {
    const std::pair<const char*, const char*> SAME_SWITCH[]{
        {"ROOM.QUICK_SETTING_VOICE", "SETTING.VOICE"},
        {"ROOM.QUICK_SETTING_VIBRATE", "SETTING.SHOCK"},
    };
    for (const auto& [atTable, inSettings] : SAME_SWITCH) {
        EXPECT_EQ(shippedText(atTable), shippedText(inSettings)) << atTable << " and " << inSettings;
    }
}

TEST(ShippedAssetsTest, TheTextFontHoldsAllOfVietnameseWithinItsLine) {
    QString letters = "đ";
    for (const QChar vowel : QString("aăâeêioôơuưy")) {
        letters += vowel;
        for (const QChar tone : QString("\u0300\u0301\u0303\u0309\u0323")) {
            // The font is looked up character by character, so a vowel and its combining tone must
            // be composed into one: ă with U+0301 becomes ắ. Twelve vowels, each plain and with
            // five tones, make 72 letters, and đ is the 73rd.
            letters += (QString(vowel) + tone).normalized(QString::NormalizationForm_C);
        }
    }
    const Xml font = shipped("font/sub_menu_text_vn_VN_selka.fnt");
    EXPECT_EQ(lacking(font, letters + letters.toUpper() + " !~"), "");

    const int lineHeight = font.child("common").attribute("lineHeight").toInt();
    for (const Xml& glyph : font.descendants("char")) {
        const QChar character(glyph.attribute("id").toInt());
        const int top = glyph.attribute("yoffset").toInt();
        const bool fits = top >= 0 && top + glyph.attribute("height").toInt() <= lineHeight;
        // Only letters have to stay between the top and the bottom of the line; other signs may
        // reach beyond it.
        EXPECT_TRUE(fits || !character.isLetter()) << QString(character).toStdString();
    }
}

TEST(ShippedAssetsTest, TheNumberFontHoldsTheLanguagesSignsAndUnits) {
    QString needed = "0123456789+-.,:/%";
    const Xml language = shipped("lang/vn_VN_selka.xml");
    for (const Xml& text : language.descendants("text")) {
        // Currency labels and, below, the tokens of large numbers are taken from the language
        // file, so a new unit there is checked against the font without a change here.
        needed += text.attribute("name").endsWith("CURRENCY_LABEL") ? text.attribute("value") : "";
    }
    for (const Xml& array : language.descendants("array")) {
        for (const Xml& token : array.children()) {
            needed += array.attribute("name").startsWith("BIG_NUM_TOKEN") ? token.attribute("value") : "";
        }
    }
    EXPECT_EQ(lacking(shipped("font/number-font.fnt"), needed), "");
}

} // namespace
} // namespace cardora
