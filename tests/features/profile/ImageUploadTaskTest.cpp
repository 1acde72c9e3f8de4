#include "features/profile/edit/ImageUploadTask.h"

#include "devserver/http/Http.h"
#include "framework/model/UserData.h"
#include "tests/support/Journey.h"

#include <QImage>

#include <optional>

namespace cardora {

namespace {

constexpr char UPLOAD[] = "upload/photo";

using PhotoUpload = Journey;

// A camera's photo takes a good part of a second to bring to its size and encode: that is done beside the
// main thread while the frames go on, and the photo goes up at its size once it is made.
TEST_F(PhotoUpload, ACamerasPhotoIsMadeReadyBesideTheMainThreadWhileTheFramesGoOn) {
    logIn();
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(QColor(200, 90, 40));
    const auto task = ImageUploadTask::start(photo, {});
    std::optional<bool> isTheNewPhoto;
    task->ended.add({this, [&](bool isTaken) { isTheNewPhoto = isTaken; }});
    frames(3);
    EXPECT_TRUE(task->isWaiting());
    EXPECT_EQ(server.journal().count(UPLOAD), 0);

    waitUntil([&] { return isTheNewPhoto.has_value(); }, "the upload's end");
    EXPECT_TRUE(isTheNewPhoto.value_or(false));
    EXPECT_EQ(server.journal().count(UPLOAD), 1);
    const auto served = server.site().answer(devserver::Form({.url = userField("s_picture").toString()}));
    const QImage stored = QImage::fromData(served.body, "JPEG");
    EXPECT_EQ(stored.size(), ImageUploadTask::PHOTO_SIZE);
    const QColor middle = stored.pixelColor(50, 50);
    EXPECT_LE(std::abs(middle.red() - 200) + std::abs(middle.green() - 90) + std::abs(middle.blue() - 40), 12)
        << middle.name().toStdString();
}

} // namespace

} // namespace cardora
