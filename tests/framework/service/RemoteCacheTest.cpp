/*
 * Checks the cache that puts downloaded pictures into containers and hands downloaded XML to
 * callbacks. Both are kept in files named by the MD5 of their address, in a folder for each kind.
 * The fixture serves the content, a test then bends single replies with server.on, and time is
 * advanced until they are through. The server's journal separates a download from a hit in memory
 * or in a file, which look the same in the container.
 */
#include "framework/RuntimeInfo.h"
#include "framework/service/cache/RemoteCacheService.h"
#include "platform/core/Digest.h"
#include "platform/display/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/storage/Pictures.h"
#include "tests/support/ServedTest.h"

namespace cardora {
namespace {

class RemoteCache : public ServedTest {
protected:
    QString serve(const QString& path, const QByteArray& content) {
        // The content is captured by value because the server asks for it after this method has
        // returned.
        server.site().folder(path, [content](const QString&) { return content; });
        return server.site().address(path);
    }

    QString servePicture(const QString& path, int width) {
        QImage picture(width, 10, QImage::Format_RGB32);
        picture.fill(Qt::green);
        return serve(path, Pictures::encodeJpeg(picture, 90));
    }

    Ref<Sprite> watchedContainer() {
        auto container = make<Sprite>();
        container->addEventListener(IRemoteCacheService::COMPLETE, {this, [this] { ++completions; }});
        return container;
    }

    /// A new service has an empty memory, as after a restart.
    double widthAfterRestart(const QString& url) {
        RemoteCacheService cache;
        const auto container = cache.cacheImage(url);
        advance(200ms);
        return container->width();
    }

    QString fetchXml(const QString& url) {
        QStringList heard;
        remoteCacheService().cacheXML(url, {this, [&](const Xml& xml) { heard.append(xml.name()); }},
                                      {this, [&] { heard.append("error"); }});
        // Long enough for a silent server to be given up, and the callbacks refer to the local
        // list, so they must have run before the method returns.
        advance(21s);
        return heard.join(", ");
    }

    int completions = 0;
};

TEST_F(RemoteCache, DownloadsAPictureOnceAcrossRestartsAndAgainWhenItsFileIsDamaged) {
    runtimeInfo().initialize({1920, 1080}, "Linux", {});
    const auto url = servePicture("doll.jpg", 40);
    // The screen's scale of 1.5 turns the 40 pixels of the file into a width of 60.
    EXPECT_EQ(widthAfterRestart(url), 60);
    EXPECT_EQ(widthAfterRestart(url), 60);
    EXPECT_EQ(server.journal().count("doll.jpg"), 1);

    const auto path = "imgcache/" + md5(url);
    // Five missing bytes make the file unsound. The next service notices and downloads again, and
    // the one after it reads the new file, so the count ends at two.
    Files::write(path, Files::read(path).value().chopped(5));
    EXPECT_EQ(widthAfterRestart(url), 60);
    EXPECT_EQ(widthAfterRestart(url), 60);
    EXPECT_EQ(server.journal().count("doll.jpg"), 2);
}

TEST_F(RemoteCache, GivesEachContainerThePictureItAskedForLast) {
    const auto narrow = servePicture("narrow.jpg", 20);
    const auto wide = servePicture("wide.jpg", 50);
    // The delay keeps the requests for this picture waiting together, so that they can share one
    // download.
    server.on("narrow.jpg").delay(1s);
    auto& cache = remoteCacheService();
    const auto patient = cache.cacheImage(narrow, cache.cacheImage(narrow, watchedContainer()));
    const auto fickle = cache.cacheImage(wide, cache.cacheImage(narrow, watchedContainer()));
    const auto cleared = cache.cacheImage("", cache.cacheImage(narrow, watchedContainer()));
    // Nobody keeps this container, so it is gone before the picture arrives and adds no
    // completion.
    cache.cacheImage(narrow, watchedContainer());
    advance(2s);
    EXPECT_EQ(patient->width(), 20);
    EXPECT_EQ(fickle->width(), 50);
    EXPECT_EQ(cleared->numChildren(), 0);
    // One for patient, though it asked twice, and one for fickle, whose narrow picture came later
    // but was no longer wanted.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(server.journal().count("narrow.jpg"), 1);

    cache.cacheImage(narrow, fickle);
    // The picture is in memory by now, so it is in place without any time passing.
    EXPECT_EQ(fickle->width(), 20);
    EXPECT_EQ(completions, 3);
}

// Past what is shown and the last pictures shown, a picture is read from its file again, not downloaded.
TEST_F(RemoteCache, KeepsInMemoryWhatIsShownAndThePicturesShownLast) {
    // A third of a megabyte each: two are more than the last pictures shown may take.
    const auto first = servePicture("first.jpg", 8000);
    const auto second = servePicture("second.jpg", 8000);
    auto& cache = remoteCacheService();
    const auto firstShown = cache.cacheImage(first);
    advance(200ms);
    const auto secondShown = cache.cacheImage(second);
    advance(200ms);
    // What a container let go of lives to the end of the frame.
    const auto isInMemory = [&](const QString& url) {
        frames(1);
        // A picture in memory is in the new container at once, while one from a file comes later,
        // so the number of children right after the call tells them apart.
        return cache.cacheImage(url)->numChildren() == 1;
    };
    EXPECT_TRUE(isInMemory(first)) << "shown";
    firstShown->removeChildren();
    EXPECT_TRUE(isInMemory(first)) << "shown last";
    secondShown->removeChildren();
    // The first picture was shown more recently, and there is no room to keep both once neither is
    // on show.
    EXPECT_FALSE(isInMemory(second));

    const auto again = cache.cacheImage(second);
    advance(200ms);
    EXPECT_EQ(again->numChildren(), 1);
    EXPECT_EQ(server.journal().count("second.jpg"), 1);
}

TEST_F(RemoteCache, TriesAFailedPictureAgainAtTheNextRequest) {
    const auto url = servePicture("prop.jpg", 30);
    server.on("prop.jpg").refuse().once();
    server.on("prop.jpg").rubbish().once();
    server.on("prop.jpg").silence().once();
    const auto container = watchedContainer();
    // Each round uses up one of the failures above, so one request means one attempt. A failure
    // leaves no file and no completion behind, and the fourth round succeeds.
    for (const int width : {0, 0, 0, 30}) {
        remoteCacheService().cacheImage(url, container);
        advance(31s);
        EXPECT_EQ(container->width(), width);
        EXPECT_EQ(Files::exists("imgcache/" + md5(url)), width > 0);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(RemoteCache, KeepsOnlySoundXmlAndReplacesADamagedFile) {
    const auto url = serve("wheel.xml", "\xEF\xBB\xBF<prizes/>");
    server.on("wheel.xml").reply("<prizes>").once();
    server.on("wheel.xml").silence().once();
    for (const auto* outcome : {"error", "error", "prizes", "prizes"})
        EXPECT_EQ(fetchXml(url), outcome);
    // The unclosed tag and the silence are not kept, the third download is, and the fourth fetch
    // reads its file. The byte order mark in front does no harm.
    EXPECT_EQ(server.journal().count("wheel.xml"), 3);

    Files::write("xmlcache/" + md5(url), "rubbish");
    server.on("wheel.xml").refuse().once();
    EXPECT_EQ(fetchXml(url), "error");
    // The damaged file is removed even though its replacement could not be downloaded, so the next
    // fetch starts afresh.
    EXPECT_FALSE(Files::exists("xmlcache/" + md5(url)));
    EXPECT_EQ(fetchXml(url), "prizes");
}

TEST_F(RemoteCache, DeliversButDoesNotKeepXmlTooLongForItsCount) {
    const auto url = serve("long.xml", "<gifts>" + QByteArray(70'000, 'x') + "</gifts>");
    EXPECT_EQ(fetchXml(url), "gifts");
    // The callback gets the long document, but no file is written, so a later fetch cannot be
    // served from one.
    EXPECT_FALSE(Files::exists("xmlcache/" + md5(url)));
}

} // namespace
} // namespace cardora
