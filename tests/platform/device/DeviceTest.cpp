/*
 * Checks the screen size read from the environment and the picking of a photo from the device. The
 * picker asks a replaceable chooser for a path, reads the file away from the main thread, and
 * delivers a `PickedImage` in a later frame, so the test must run frames before it looks at
 * results.
 */
#include "platform/device/DeviceFacts.h"
#include "platform/device/ImagePicker.h"
#include "platform/storage/Pictures.h"
#include "tests/support/SteppedTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace cardora {
namespace {

TEST(DeviceFacts, FallBackOnTheDefaultScreen) {
    // A missing part, a zero, letters or a far too large width gives 1280 by 720 as a whole; the
    // valid half of "99999x720" is not kept.
    const std::pair<const char*, QSize> cases[] = {{"1920x1080", {1920, 1080}}, {"", {1280, 720}},
                                                   {"1920", {1280, 720}},       {"0x0", {1280, 720}},
                                                   {"axb", {1280, 720}},        {"99999x720", {1280, 720}}};
    for (const auto& [setting, size] : cases) {
        qputenv("CARDORA_SCREEN", setting);
        EXPECT_EQ(DeviceFacts::fromEnvironment().screenSize, size) << setting;
    }
}

using Gallery = SteppedTest;

// Bounds the wait, so that a result that never comes fails the size check instead of hanging the
// test.
constexpr int PATIENT_FRAMES = 6000;

TEST_F(Gallery, GivesAPictureWithItsJpegOrNeitherAndTellsACancelFromAFileThatIsNoPicture) {
    const QTemporaryDir folder;
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(folder.filePath("photo.png"));
    // Opening for writing creates the file with no bytes in it.
    QFile(folder.filePath("empty.png")).open(QIODevice::WriteOnly);

    std::vector<PickedImage> results;
    for (const auto& choice : {folder.filePath("photo.png"), QString(), folder.filePath("empty.png")}) {
        extension<ImagePicker>().setChooser([choice](const Callback<QString>& chosen) { chosen(choice); });
        extension<ImagePicker>().pick({this, [&](const PickedImage& picked) { results.push_back(picked); }});
    }
    // The chooser answers as soon as it is asked, yet not even the cancel is reported before a
    // frame runs.
    EXPECT_TRUE(results.empty());
    // The files are read beside the main thread, which goes on meanwhile.
    for (int frame = 0; frame < PATIENT_FRAMES && results.size() < 3; ++frame)
        frames(1);
    ASSERT_EQ(results.size(), 3);
    EXPECT_EQ(results[0].picture.pixelColor(0, 0), Qt::red);
    EXPECT_EQ(Pictures::decode(results[0].jpeg).size(), photo.size());
    // An empty path means a cancel, so nothing is marked unreadable.
    EXPECT_TRUE(results[1].picture.isNull() && results[1].jpeg.isEmpty() && !results[1].isUnreadable);
    EXPECT_TRUE(results[2].picture.isNull() && results[2].jpeg.isEmpty() && results[2].isUnreadable);
}

} // namespace
} // namespace cardora
