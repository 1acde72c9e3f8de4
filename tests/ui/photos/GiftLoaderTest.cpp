/*
 * Checks how the gift loader shares downloads between containers, what it keeps in memory and in
 * its file cache, and what it does with failed pictures and unfit ids. The tests start a logged-in
 * client, request pictures into sprites and let the journey's clock run. They then compare what
 * the sprites show with the number of requests in the server's journal, which tells a cached
 * picture from a downloaded one.
 */
#include "ui/photos/GiftLoader.h"
#include "domain/ModelKeys.h"
#include "domain/gifts/GiftPictureNames.h"
#include "framework/Layout.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Sprite.h"
#include "platform/storage/Files.h"
#include "tests/devserver/WireClient.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

class GiftPictures : public Journey {
protected:
    // Logs in over the wire and puts the result straight into the model, so no login screen is
    // played through.
    void start() {
        launch();
        model().setData(ModelKeys::USER_DATA,
                        make<UserData>(devserver::logIn(server, "mobile_request=guest")));
    }

    // The caller's reference is what holds the container here; a test that drops the result keeps
    // no hold on it.
    static Ref<Sprite> request(const QString& giftId) {
        const auto container = make<Sprite>();
        GiftLoader::loadAndSetGift(container, giftId);
        return container;
    }

    // Gives an empty string unless there is exactly one child, so a picture stacked on an older
    // one fails the comparison just as a missing one does.
    static QString shown(const Ref<Sprite>& container) {
        return container->numChildren() == 1 ? container->childAt(0)->shownPicture() : QString();
    }

    int downloads(const QString& file) { return server.journal().count("images/gifts/" + file); }
};

} // namespace

TEST_F(GiftPictures, OneDownloadServesAllAndTheNewestRequestWins) {
    start();
    // Gives id 700 the file name 7, so the picture is known as GIFT_700 but fetched as 7.png.
    model().setData(ModelKeys::GIFT_ID_FILE_MAPPING,
                    make<GiftPictureNames>(GiftPictureNames{{{"700", "7"}}}));
    const auto first = request("3");
    const auto second = request("3");
    const auto recycled = request("3");
    int completions = 0;
    recycled->addEventListener(GiftLoader::COMPLETE, {this, [&] { ++completions; }});
    // Replaces the request for 3 before any time has passed. The container must end with 700 alone
    // and complete once, although 3 still arrives for the two others.
    GiftLoader::loadAndSetGift(recycled, "700");
    advance(2s);

    EXPECT_EQ(shown(first), "GIFT_3");
    EXPECT_EQ(shown(second), "GIFT_3");
    EXPECT_EQ(shown(recycled), "GIFT_700");
    EXPECT_EQ(completions, 1);
    EXPECT_DOUBLE_EQ(first->width(), layoutScale(80));
    EXPECT_EQ(downloads("3.png"), 1);
    EXPECT_EQ(downloads("7.png"), 1);

    EXPECT_EQ(shown(request("3")), "GIFT_3") << "a loaded picture is there at once";
    // Id 0 stands for no gift and empties a container that was showing one.
    GiftLoader::loadAndSetGift(first, "0");
    EXPECT_EQ(first->numChildren(), 0);
}

TEST_F(GiftPictures, APictureThatNoContainerShowsIsReadFromItsFileAgain) {
    start();
    auto shelf = request("3");
    advance(2s);
    EXPECT_EQ(shown(shelf), "GIFT_3");
    GiftLoader::loadAndSetGift(shelf, "3");
    EXPECT_EQ(shown(shelf), "GIFT_3") << "the same picture asked for again is there at once";

    // Drops the last reference to the only container that showed the picture.
    shelf = nullptr;
    // What a container let go of lives to the end of the frame.
    frames(1);
    const auto again = request("3");
    // An empty container right after the request shows that the picture left memory; the download
    // count staying at 1 shows that it then came from the file.
    EXPECT_EQ(again->numChildren(), 0) << "nothing kept it in memory";
    advance(2s);
    EXPECT_EQ(shown(again), "GIFT_3");
    EXPECT_DOUBLE_EQ(again->width(), layoutScale(80));
    EXPECT_EQ(downloads("3.png"), 1);
}

TEST_F(GiftPictures, AFailureLetsTheQueueMoveOnAndALaterRequestFillsAllWhoWaited) {
    start();
    // Only the first answer is spoilt, so the later request for the same file gets a real picture.
    server.on("images/gifts/3.png").rubbish().once();
    const auto unlucky = request("3");
    const auto next = request("4");
    advance(2s);
    EXPECT_EQ(shown(unlucky), "");
    EXPECT_EQ(shown(next), "GIFT_4");

    // The first container was never asked for again, yet it is still waiting for id 3 and is
    // filled along with the new one.
    const auto later = request("3");
    advance(2s);
    EXPECT_EQ(shown(unlucky), "GIFT_3");
    EXPECT_EQ(shown(later), "GIFT_3");
}

TEST_F(GiftPictures, TheNextRunReadsTheCacheAndReplacesADamagedFile) {
    // Leaves two files for the next run: a good one for 3, written by the loader, and an
    // unreadable one for 4.
    earlierRun([&] {
        start();
        request("3");
        advance(2s);
        Files::write("giftcache_vn_VN_selka/GIFT_4.cache", "damaged");
    });
    start();
    const auto cached = request("3");
    const auto damaged = request("4");
    advance(2s);

    EXPECT_EQ(shown(cached), "GIFT_3");
    EXPECT_EQ(shown(damaged), "GIFT_4");
    // The good file spares this run a request, while the damaged one costs exactly one download.
    EXPECT_EQ(downloads("3.png"), 0);
    EXPECT_EQ(downloads("4.png"), 1);
}

TEST_F(GiftPictures, AnIdThatCouldLeaveTheCacheFolderLoadsNothing) {
    start();
    const QStringList ids{"/../../settings", "a/b", "a\\b", "..", "-3", ""};
    const auto names = make<GiftPictureNames>();
    // Each id is mapped to a valid file name, so a refusal must come from the id itself; one that
    // got through would show up as a download of 3.png.
    for (const QString& id : ids)
        names->byGiftId[id] = "3";
    model().setData(ModelKeys::GIFT_ID_FILE_MAPPING, names);

    for (const QString& id : ids)
        request(id);
    advance(2s);
    EXPECT_EQ(downloads("3.png"), 0);
    // The cache folder does not even get created when every id is refused.
    EXPECT_FALSE(Files::exists("giftcache_vn_VN_selka"));
}

} // namespace cardora
