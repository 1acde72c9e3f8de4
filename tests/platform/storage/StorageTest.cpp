/*
 * Checks files, encrypted items and pictures, including what is left when a write is cut short or
 * a file is changed from outside. Files works on paths inside the application storage,
 * EncryptedStore keeps its items where emptying that storage doesn't reach them, and Disk goes
 * past both to plant or inspect raw bytes. Items are written in the background, so tests that look
 * at their files call settle() first.
 */
#include "platform/storage/Disk.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/Pictures.h"

#include <QBuffer>
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace cardora {
namespace {

QStringList filesUnder(const QString& folder) {
    QStringList found;
    for (QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();)
        found.append(entries.next());
    return found;
}

// The system kills the process as soon as a file that it writes reaches this size.
void dieAfterWriting(rlim_t bytes) {
    // SIGXFSZ dumps core by default; a limit of zero keeps the planned death from leaving a core
    // file.
    const rlimit noCore{0, 0};
    const rlimit size{bytes, bytes};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &size);
    // If the signal were ignored, the write would fail with an error instead of ending the
    // process.
    std::signal(SIGXFSZ, SIG_DFL);
}

TEST(Files, PreferShippedFilesAndReplaceWhatStandsInStorage) {
    const auto shipped = Files::read("game-config.xml");
    ASSERT_TRUE(shipped);
    ASSERT_TRUE(Files::write("game-config.xml", "mine"));
    EXPECT_EQ(Files::read("game-config.xml"), shipped);

    ASSERT_TRUE(Files::write("a\\b\\c", "deep"));
    // Backslashes count as separators and missing folders are made. exists() is false for the
    // folder a/b, yet writing a/b replaces it together with what it held.
    EXPECT_EQ(Files::read("a/b/c"), "deep");
    EXPECT_FALSE(Files::exists("a/b"));
    ASSERT_TRUE(Files::write("a/b", "over a folder"));
    EXPECT_EQ(Files::read("a/b"), "over a folder");
}

TEST(Files, RefuseEveryPathThatLeadsOutside) {
    const QTemporaryDir outside;
    const auto secret = outside.filePath("secret");
    const auto storage = Files::applicationStorageDirectory();
    Disk::write(secret, "kept");
    Disk::write(Files::dataDirectory() + "/secret", "kept");
    Files::write("gifts/1.cache", "gift");
    QFile::link(outside.path(), storage + "/folder-link");
    QFile::link(secret, storage + "/file-link");
    // The target doesn't exist, so a write that followed this link would create a file outside,
    // and the listing after the loop would show it.
    QFile::link(outside.filePath("unborn"), storage + "/dangling-link");

    for (const QString& path :
         QStringList{"../secret", "gifts/../../secret", "gifts\\..\\..\\secret", secret, "", ".",
                     "folder-link/secret", "folder-link/new/file", "file-link", "dangling-link"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Files::read(path));
        EXPECT_FALSE(Files::write(path, "overwritten"));
        EXPECT_FALSE(Files::remove(path));
    }
    EXPECT_EQ(Files::read("gifts/1.cache"), "gift");
    // Emptying must remove the links themselves and not what they lead to: the linked folder still
    // holds its one file afterwards.
    EXPECT_TRUE(Files::emptyApplicationStorage());
    EXPECT_EQ(filesUnder(outside.path()), QStringList{secret});
    EXPECT_EQ(Disk::read(secret), "kept");
    EXPECT_EQ(Disk::read(Files::dataDirectory() + "/secret"), "kept");
}

TEST(Storage, AProcessKilledDuringAWriteLeavesTheOldValue) {
    const QByteArray longValue(200'000, 'n');
    EncryptedStore store;
    store.setItem("key", "old");
    Files::write("file", "old");

    // The limits hold just in the child process that EXPECT_EXIT starts. The 200,000 bytes run
    // into the limit of 50,000 partway, and settle() keeps the child waiting until the background
    // write gets there.
    EXPECT_EXIT((dieAfterWriting(50'000), store.setItem("key", longValue), EncryptedStore::settle()),
                testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EXIT((dieAfterWriting(50'000), Files::write("file", longValue)), testing::KilledBySignal(SIGXFSZ),
                "");

    EXPECT_EQ(EncryptedStore().item("key"), "old");
    EXPECT_EQ(Files::read("file"), "old");
}

TEST(EncryptedStore, KeepsNothingInTheClearAndOutlivesApplicationStorage) {
    EncryptedStore().setItem("PASSWORD_1001", "correct horse");
    EncryptedStore::settle();
    Files::emptyApplicationStorage();
    EXPECT_EQ(EncryptedStore().item("PASSWORD_1001"), "correct horse");

    const auto files =
        filesUnder(Files::dataDirectory()) + filesUnder(qEnvironmentVariable("XDG_CONFIG_HOME"));
    ASSERT_EQ(files.size(), 2);
    for (const auto& file : files) {
        // The name is searched along with the content, since a file named after its key would give
        // the key away.
        const auto everything = file.toUtf8() + *Disk::read(file);
        EXPECT_FALSE(everything.contains("horse") || everything.contains("PASSWORD"));
        EXPECT_FALSE(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther));
    }
}

TEST(EncryptedStore, ReadsADamagedOrSwappedItemAsMissingAndKeepsTheOthers) {
    EncryptedStore store;
    store.setItem("first", "one");
    EncryptedStore::settle();
    // One item is stored so far, so the file found must be its own; the second item has to come
    // later.
    const auto firstFile = filesUnder(Files::dataDirectory()).at(0);
    const auto sound = *Disk::read(firstFile);
    store.setItem("second", "two");
    EncryptedStore::settle();
    auto others = filesUnder(Files::dataDirectory());
    others.removeOne(firstFile);
    auto flipped = sound;
    flipped[flipped.size() / 2] ^= 1;

    // One flipped bit, a missing last byte, no bytes at all, and the second item's intact file
    // under the first one's name: the last shows that an item's content is tied to its key.
    for (const auto& content : {flipped, sound.chopped(1), QByteArray(), *Disk::read(others.at(0))}) {
        Disk::write(firstFile, content);
        EXPECT_FALSE(store.item("first"));
    }
    EXPECT_EQ(store.item("second"), "two");
}

// Items are written beside the main thread: what was set or removed last reads back at once, from any store,
// and is what the disk keeps once the writes are done.
TEST(EncryptedStore, ReadsBackWhatWasSetLastBeforeAndAfterItIsWritten) {
    EncryptedStore store;
    for (int round = 0; round < 50; ++round) {
        store.setItem("counter", QByteArray::number(round));
        store.setItem("gone", "soon");
        store.removeItem("gone");
        // A new store reads the value while its write may still be waiting, so what is pending
        // can't belong to one store object alone.
        ASSERT_EQ(EncryptedStore().item("counter"), QByteArray::number(round));
        ASSERT_FALSE(EncryptedStore().item("gone"));
    }
    EncryptedStore::settle();
    EXPECT_EQ(filesUnder(Files::dataDirectory()).size(), 1) << "the removed item's file is gone";
    EXPECT_EQ(EncryptedStore().item("counter"), "49");
}

TEST(Pictures, DecodeOnlyWholePictures) {
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int index = 0; index < 64 * 48; ++index)
        picture.setPixel(index % 64, index / 64, index * 7919);
    QBuffer png;
    picture.save(&png, "png");

    for (const auto& content : {png.data(), Pictures::encodeJpeg(picture, 90)}) {
        EXPECT_EQ(Pictures::decode(content).size(), picture.size());
        // A picture cut after two thirds of its bytes must come back null, not with its lower rows
        // blank.
        EXPECT_TRUE(Pictures::decode(content.left(content.size() * 2 / 3)).isNull());
    }
    EXPECT_TRUE(Pictures::decode("<html>404</html>").isNull());
}

// A camera's photo, far larger than the square it goes into: every pixel of its middle counts in the result.
TEST(Pictures, ALargePictureIsAveragedDownAndCroppedToItsMiddle) {
    QImage stripes(4000, 1000, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y,
                             x < 1500 || x >= 2500 ? qRgb(255, 0, 0)
                             : (x / 5) % 2         ? qRgb(255, 255, 255)
                                                   : qRgb(0, 0, 0));
    }
    // The square covers columns 1500 to 2499 and shrinks ten to one, so a result pixel averages
    // about one black and one white stripe of 5 columns each: near 128. Picking single pixels
    // would give 0 or 255.
    const QImage square = Pictures::cropped(stripes, {100, 100});
    ASSERT_EQ(square.size(), QSize(100, 100));
    for (const QPoint at : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99), QPoint(13, 87)})
        EXPECT_NEAR(qGray(square.pixel(at)), 128, 12) << at.x() << "," << at.y();
    // A red side left in the result would make this difference 255.
    EXPECT_LT(qRed(square.pixel(0, 0)) - qGreen(square.pixel(0, 0)), 40) << "the sides are cut away";
}

} // namespace
} // namespace cardora
