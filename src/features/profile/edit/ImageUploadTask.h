#pragma once

#include "platform/core/Value.h"
#include "ui/photos/PictureUploadTask.h"

namespace cardora {

/// Makes a picked picture the player's photo: it goes up as a 100 × 100 JPEG to the address of
/// `UPLOAD_PIC`, is registered with the main CGI, and then replaces the player's pictures everywhere.
/// A registration that goes unanswered may have been taken all the same, so it is asked again under the same
/// key, which the servers register once, until an answer comes; a login that ends first ends it without a
/// word.
class ImageUploadTask : public PictureUploadTask {
public:
    static constexpr QSize PHOTO_SIZE{100, 100};
    static constexpr int PHOTO_QUALITY = 100;

    /// Whether the photo became the player's; not raised when the login ends first.
    Signal<bool> ended;

    ImageUploadTask(const QImage& picture, const QByteArray& jpeg);

    [[nodiscard]] QString name() const override { return "ImageUploadTask"; }

    /// Queues a task for the picture; it keeps itself until it has ended.
    static Ref<ImageUploadTask> start(const QImage& picture, const QByteArray& jpeg);

    [[nodiscard]] bool isDone() const { return _isDone; }

private:
    void registerPhoto(const QByteArray& uploadReply);
    void askToRegister();
    void onRegistrationUnanswered();
    void onRegistered(const QString& text);
    void succeed(const QString& url);
    void fail();
    void finish();
    static void dropFinished();

    QString _url;
    Value _key;
    bool _hasSaidItWaits = false;
    bool _isDone = false;
};

} // namespace cardora
