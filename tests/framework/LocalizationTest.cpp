/*
 * Loads a small language file and checks the texts, arrays, maps and XML blocks found under ids
 * made of bundle and name, then the cache file, the reports of missing ids and the choice of
 * locale. A file is written first, then loaded, and a frame is run before the cache is relied on
 * or looked for.
 */
#include "framework/localization/Localization.h"

#include "framework/localization/LanguageLoader.h"
#include "platform/core/Faults.h"
#include "platform/storage/Files.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

using LocalizationTest = SteppedTest;

const QByteArray LANGUAGE = R"(<root defaultFontSize="20"><bundle name="A" defaultFontSize="24">
    <text name="HELLO" value="Chào {0}|{1}|{2}\n"/> <text name="EMPTY" fontSize="9.5"/>
    <text name="ODD" value="{ 0}{+0}{00}{0}"/>
    <array name="LIST"><element value="one {0}"/><element>two</element></array>
    <map name="CODES"><entry key="-95" value="refused"/></map>
    <xml name="BLOCK"><a><b>title</b></a></xml>
</bundle></root>)";

void expectTheLanguage() {
    // A null argument prints as one space, a placeholder without an argument stays as it is, and
    // the backslash and n in the file become a line break.
    EXPECT_EQ(Localization::getText("A.HELLO", 5'000'000'000, nullptr), "Chào 5000000000| |{2}\n");
    // Inserted text is not searched again, so the {1} that arrives as an argument survives.
    EXPECT_EQ(Localization::getText("A.HELLO", "{1}", "x", 0.5), "Chào {1}|x|0.5\n");
    EXPECT_EQ(Localization::getText("A.ODD", 7), "{ 0}{+0}{00}7");
    EXPECT_EQ(Localization::getTextResource("A.HELLO")->size, 24);
    // The text's own size wins over the bundle's 24 and loses its fraction: 9.5 becomes 9.
    EXPECT_EQ(Localization::getTextResource("A.EMPTY")->size, 9);
    EXPECT_EQ(Localization::getStringArray("A.LIST").join('/'), "one {0}/two");
    EXPECT_EQ(Localization::getArrayText("A.LIST", 2), "");
    EXPECT_EQ(Localization::findMapText("A.CODES", "-95"), "refused");
    EXPECT_EQ(Localization::getXml("A.BLOCK").child("a").child("b").text(), "title");
    EXPECT_FALSE(Localization::hasText("A.LIST"));
}

TEST_F(LocalizationTest, ReadsTheSameFromTheFileAndFromItsCache) {
    Files::write("lang/xx.xml", LANGUAGE);
    LanguageLoader::loadConfig("xx", "yy");
    expectTheLanguage();
    frames(1);

    // With the source gone, the cache is all that is left to read, and the first locale has
    // neither, so the second one is used.
    Files::remove("lang/xx.xml");
    LanguageLoader::loadConfig("missing", "xx");
    EXPECT_EQ(Localization::currentLocaleId(), "xx");
    expectTheLanguage();

    LanguageLoader::dropCaches();
    LanguageLoader::loadConfig("xx", "yy");
    // A load that finds nothing leaves no language ready, not even the one loaded before.
    EXPECT_FALSE(Localization::ready());
}

TEST_F(LocalizationTest, UsesAFileWithAnOversizedEntryButDoesNotCacheIt) {
    const QByteArray huge(70'000, 'x');
    Files::write("lang/xx.xml",
                 R"(<root><bundle name="A"><text name="B" value=")" + huge + R"("/></bundle></root>)");
    LanguageLoader::loadConfig("xx", "xx");
    frames(1);
    EXPECT_EQ(Localization::getText("A.B").size(), huge.size());
    // The entry is delivered in full, but its length keeps the whole file out of the cache.
    EXPECT_FALSE(Files::exists("lang/xx.xmlcache"));
}

TEST_F(LocalizationTest, ReportsAMissingIdUnlessItIsOptional) {
    // Static, so that the handler can reach it without a capture.
    static QStringList faults;
    Faults::setHandler([](const QString& fault) { faults << fault; });
    EXPECT_FALSE(Localization::findText("A.OPTIONAL"));
    EXPECT_EQ(Localization::getText("A.NEEDED"), "");
    EXPECT_EQ(faults.join(';'), "missing text: A.NEEDED");
}

TEST_F(LocalizationTest, ChoosesTheLocaleByTheDevicesLanguage) {
    // Case is ignored and a bare language finds its region, but en-GB does not settle for en_US.
    const std::pair<QString, QString> cases[] = {
        {"zh-TW", "zh_Hant"}, {"en", "en_US"}, {"EN-us", "en_US"}, {"en-GB", "default"}, {"", "default"}};
    for (const auto& [language, locale] : cases)
        EXPECT_EQ(LanguageLoader::chooseLocale({"zh_Hant", "en_US"}, "default", language), locale);
}

} // namespace
} // namespace cardora
