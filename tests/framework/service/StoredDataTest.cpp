/*
 * Checks what outlives a run: typed values in CookieService, and objects and XML in local files.
 * The cookie tests write through one service and read through another built afterwards, comparing
 * raw bytes as well as values. The file tests collect callback results, some of which arrive a
 * frame later, and then damage stored files to see that loading yields nothing.
 */
#include "framework/service/CookieService.h"
#include "framework/service/ILocalFileStorageService.h"
#include "framework/service/cache/BitmapdataPersistantWrapper.h"
#include "platform/storage/Files.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

TEST(Cookies, KeepEachTypeInItsBigEndianForm) {
    cookieService().writeInteger("integer", -2);
    cookieService().writeNumber("number", 1.5);
    cookieService().writeBoolean("flag", false);
    cookieService().writeString("text", "Hũ");
    cookieService().writeString("empty", "");

    CookieService nextRun;
    // -2 is fffffffe in two's complement and 1.5 an eight-byte IEEE double. Text is UTF-8 behind a
    // two-byte length: "Hũ" takes the three bytes 48 c5 a9, hence 0003.
    const std::pair<const char*, const char*> items[] = {{"integer", "fffffffe"},
                                                         {"number", "3ff8000000000000"},
                                                         {"flag", "00"},
                                                         {"text", "000348c5a9"},
                                                         {"empty", "0000"}};
    for (const auto& [key, bytes] : items)
        EXPECT_EQ(nextRun.readByteArray(key), QByteArray::fromHex(bytes)) << key;
    EXPECT_EQ(nextRun.readInteger("integer"), -2);
    EXPECT_EQ(nextRun.readNumber("number"), 1.5);
    EXPECT_FALSE(nextRun.readBoolean("flag", true));
    EXPECT_EQ(nextRun.readString("text"), "Hũ");
    EXPECT_EQ(nextRun.readString("empty", "default"), "");
    // The flag's single byte is too short for a four-byte integer, so the default comes back.
    EXPECT_EQ(nextRun.readInteger("flag", 9), 9);

    nextRun.clearProperty("text");
    EXPECT_FALSE(nextRun.isPropertyExists("text"));
    EXPECT_EQ(nextRun.readString("text", "default"), "default");
}

TEST(Cookies, RefuseMisuseUnlessThereIsNoStore) {
    cookieService().writeString("text", "kept");
    // The limit counts UTF-8 bytes: 32768 letters of two bytes make 65536, one more than a
    // two-byte length can hold.
    EXPECT_THROW(cookieService().writeString("text", QString(32768, u'ũ')), std::length_error);
    EXPECT_EQ(cookieService().readString("text"), "kept");
    EXPECT_THROW(cookieService().writeInteger("", 1), std::invalid_argument);

    // No directory can be made below /dev/null, and the variable must be set before the service is
    // built. Without a store, writes are dropped and reads return their default.
    qputenv("XDG_CONFIG_HOME", "/dev/null/config");
    CookieService unsupported;
    unsupported.writeInteger("count", 1);
    EXPECT_EQ(unsupported.readInteger("count", 5), 5);
    EXPECT_TRUE(unsupported.readBoolean("", true));
}

class LocalFiles : public SteppedTest {
protected:
    using Picture = BitmapdataPersistantWrapper;

    static Ref<Picture> twoPixels() {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, 0x80112233);
        picture.setPixel(1, 0, 0xFF445566);
        return make<Picture>(picture);
    }

    ILocalFileStorageService& files = localFileStorageService();
};

TEST_F(LocalFiles, ReadBackAnObjectUnlessItsFileIsDamaged) {
    std::vector<bool> outcomes;
    // The second path climbs above the storage root and is refused; both results wait for the next
    // frame.
    for (const auto* path : {"gifts/1.cache", "gifts/../../1.cache"})
        files.writeObjectToLocalFile(twoPixels(), path, {this, [&](bool ok) { outcomes.push_back(ok); }});
    EXPECT_TRUE(outcomes.empty());
    frames(1);
    EXPECT_EQ(outcomes, std::vector({true, false}));

    const auto sound = *Files::read("gifts/1.cache");
    // Width 2 and height 1 give 2 × 1 × 4 = 8 bytes of ARGB pixels.
    EXPECT_TRUE(sound.endsWith(QByteArray::fromHex("01 00000002 00000001 00000008 80112233 ff445566")));
    EXPECT_EQ(files.syncReadObjectFromLocalFile<Picture>("gifts\\1.cache")->bitmapdata,
              twoPixels()->bitmapdata);
    // The second variant keeps the length and alters the last byte, so a length check alone would
    // accept it.
    for (const QByteArray& damaged :
         QByteArrayList{sound.chopped(1), sound.chopped(1) + 'x', 'X' + sound.mid(1), ""}) {
        Files::write("gifts/1.cache", damaged);
        EXPECT_FALSE(files.syncReadObjectFromLocalFile<Picture>("gifts/1.cache"));
    }
}

TEST_F(LocalFiles, ReadXmlLaterButAMissingFileAtOnce) {
    files.writeXmlToLocalFile(Xml::parse("<gift name='Hoa hồng'/>"), "xmlcache/sound");
    Files::write("xmlcache/cut", Files::read("xmlcache/sound")->chopped(3));
    QStringList names;
    for (const auto* path : {"xmlcache/sound", "xmlcache/cut", "xmlcache/missing"})
        files.readXmlFromLocalFile(
            path, {this, [&](const Xml& xml) { names.append(xml.attribute("name", "null")); }});
    // The missing file has answered within the call; the cut one answers a frame later, without a
    // name.
    EXPECT_EQ(names, QStringList{"null"});
    frames(1);
    EXPECT_EQ(names, QStringList({"null", "Hoa hồng", "null"}));
    EXPECT_TRUE(files.syncReadXmlFromLocalFile("game-config.xml").child("version"));
}

} // namespace
} // namespace cardora
