/*
 * Uploads a picture and then registers the stored copy with a POST. start() lists the task and
 * queues it; the reply to the upload gives registerPhoto() the url and key, which askToRegister()
 * posts until an answer comes. Success and failure both pass through finish(), which marks the
 * task done, before they emit the result.
 */
#include "features/profile/edit/ImageUploadTask.h"

#include "framework/PhotoCache.h"
#include "framework/model/LoginState.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Immortal.h"
#include "util/Utils.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr char UPLOAD_ADDRESS[] = "UPLOAD_PIC";
constexpr auto REGISTRATION_ASKED_AGAIN = 3s;

/// The tasks under way; each keeps itself here while it waits for its replies, for as long as its login.
std::vector<Ref<ImageUploadTask>>& running() {
    static Immortal<LoginState<std::vector<Ref<ImageUploadTask>>>> tasks;
    return **tasks;
}

PictureUploadTask::Request requestOf(const QImage& picture, const QByteArray& jpeg) {
    Value::Object keys;
    for (const char* field : {"mtkey", "skey", "uid"})
        keys.emplace_back(field, userField(field));
    return {.picture = picture,
            .jpeg = jpeg,
            .size = ImageUploadTask::PHOTO_SIZE,
            .address = userField(UPLOAD_ADDRESS).toString(),
            .fields = keys,
            .quality = ImageUploadTask::PHOTO_QUALITY};
}

} // namespace

ImageUploadTask::ImageUploadTask(const QImage& picture, const QByteArray& jpeg)
    : PictureUploadTask(requestOf(picture, jpeg)) {
    uploaded.add({this, &ImageUploadTask::registerPhoto});
    failed.add({this, &ImageUploadTask::fail});
}

Ref<ImageUploadTask> ImageUploadTask::start(const QImage& picture, const QByteArray& jpeg) {
    const auto task = make<ImageUploadTask>(picture, jpeg);
    // The list holds its own reference, so the caller may drop the returned one while the task
    // runs.
    running().push_back(task);
    taskExecutor().addTask(task);
    return task;
}

void ImageUploadTask::registerPhoto(const QByteArray& uploadReply) {
    const Value stored = Value::parse(QString::fromUtf8(uploadReply));
    _url = stored["url"].toString();
    _key = stored["key"];
    // A reply that is no JSON object, a missing url or a login without user data ends the task
    // here, before anything is registered.
    if (!stored.isObject() || _url.isEmpty() || !userData())
        return fail();
    askToRegister();
}

void ImageUploadTask::askToRegister() {
    const Callback<> unanswered{this, &ImageUploadTask::onRegistrationUnanswered};
    httpService().POST({{"mod", "user"}, {"act", "uploadpic"}, {"url", _url}, {"key", _key}},
                       {this, &ImageUploadTask::onRegistered}, unanswered, unanswered);
}

void ImageUploadTask::onRegistrationUnanswered() {
    // The exchange returns the old flag, so the tip shows on the first unanswered try and not on
    // the repeats.
    if (!std::exchange(_hasSaidItWaits, true))
        Utils::showTopTipById("LOGIN.HEAD_IMG_UPLOAD_WAITING");
    (void)setTimeout(REGISTRATION_ASKED_AGAIN, {this, &ImageUploadTask::askToRegister});
}

void ImageUploadTask::onRegistered(const QString& text) {
    // An answer other than exactly "1" is final: the task fails and does not ask again.
    if (text != "1")
        return fail();
    succeed(_url);
}

void ImageUploadTask::succeed(const QString& url) {
    Utils::showTopTipById("LOGIN.HEAD_IMG_UPLOAD_SUCCESS");
    if (const auto user = userData()) {
        const QString uid = QString::number(user->uid());
        // For uid 42 this drops "42_50" and "42_100", before the new address reaches those who
        // watch the picture fields.
        PhotoCache::instance().removeFromCache(uid + "_50");
        PhotoCache::instance().removeFromCache(uid + "_100");
        // The user bar shows `s_picture` when `m_picture` changes, so the middle size comes last.
        for (const char* field : {"b_picture", "s_picture", "m_picture"})
            user->set(field, url);
    }
    // Marked done before the signal, so a listener that asks isDone() gets true.
    finish();
    ended.emit(true);
}

void ImageUploadTask::fail() {
    Utils::showTopTipById("LOGIN.HEAD_IMG_UPLOAD_FAILED");
    finish();
    ended.emit(false);
}

void ImageUploadTask::finish() {
    // Let go on a later frame: this may run inside the task's own handlers.
    _isDone = true;
    // The callback is static and sweeps out every finished task, so it does not depend on this one
    // still existing.
    taskExecutor().callLater(Callback<>(&dropFinished), 1);
}

void ImageUploadTask::dropFinished() {
    std::erase_if(running(), [](const Ref<ImageUploadTask>& task) { return task->_isDone; });
}

} // namespace cardora
