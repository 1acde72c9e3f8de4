#include "features/settings/feedback/FeedbackImageUploadTask.h"

#include "features/settings/feedback/FeedbackReplies.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"

namespace cardora {

namespace {

constexpr char UPLOAD_ADDRESS[] = "UPLOAD_PIC";

PictureUploadTask::Request requestOf(const UserFeedback& feedback) {
    Value::Object keys;
    for (const char* field : {"mtkey", "skey", "uid"})
        keys.emplace_back(field, userField(field));
    return {.picture = feedback.bitmapData,
            .jpeg = feedback.jpegData,
            .size = FeedbackImageUploadTask::PICTURE_SIZE,
            // A report's picture is read whole, as it was taken.
            .shape = PictureUploadTask::Shape::Fit,
            .address = userField(UPLOAD_ADDRESS).toString(),
            .fields = keys};
}

} // namespace

FeedbackImageUploadTask::FeedbackImageUploadTask(const UserFeedback& feedback)
    : PictureUploadTask(requestOf(feedback)), _type(feedback.type), _content(feedback.content) {
    uploaded.add({this, &FeedbackImageUploadTask::postMessage});
    failed.add({this, &FeedbackImageUploadTask::onFailure});
}

bool FeedbackImageUploadTask::canUpload() {
    return !userField(UPLOAD_ADDRESS).toString().isEmpty();
}

void FeedbackImageUploadTask::postMessage(const QByteArray& uploadReply) {
    const Value stored = Value::parse(QString::fromUtf8(uploadReply));
    const QString url = stored["url"].toString();
    if (url.isEmpty() || !userData())
        return onFailure();
    httpService().POST({{"mod", "feedback"},
                        {"act", "setNew"},
                        {"url", url},
                        {"key", stored["key"]},
                        {"type", int(_type)},
                        {"content", _content}},
                       {this, &FeedbackImageUploadTask::onReply},
                       {this, &FeedbackImageUploadTask::onFailure});
}

void FeedbackImageUploadTask::onReply(const QString& text) {
    answered.emit(FeedbackReplies::isAccepted(text));
}

void FeedbackImageUploadTask::onFailure() {
    answered.emit(false);
}

} // namespace cardora
