#pragma once

#include "domain/feedback/UserFeedback.h"
#include "ui/photos/PictureUploadTask.h"

namespace cardora {

/// One message to the staff with a picture: the picture goes up as a 600 × 600 JPEG to the address of
/// `UPLOAD_PIC`, and then the message, with the stored picture's address, to the main CGI.
class FeedbackImageUploadTask : public PictureUploadTask {
public:
    static constexpr QSize PICTURE_SIZE{600, 600};

    /// Whether the message was taken; not raised when the login ends first.
    Signal<bool> answered;

    /// Needs a logged-in player with an upload address.
    explicit FeedbackImageUploadTask(const UserFeedback& feedback);

    [[nodiscard]] QString name() const override { return "FeedbackImageUploadTask"; }

    [[nodiscard]] static bool canUpload();

private:
    void postMessage(const QByteArray& uploadReply);
    void onReply(const QString& text);
    void onFailure();

    FeedbackType _type;
    QString _content;
};

} // namespace cardora
