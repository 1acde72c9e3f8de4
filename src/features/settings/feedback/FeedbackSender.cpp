#include "features/settings/feedback/FeedbackSender.h"

#include "domain/feedback/FeedbackVO.h"
#include "features/settings/feedback/FeedbackHistory.h"
#include "features/settings/feedback/FeedbackImageUploadTask.h"
#include "features/settings/feedback/FeedbackReplies.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/TaskExecutor.h"
#include "util/Utils.h"

namespace cardora {

void FeedbackSender::onSendUserFeedback(const UserFeedback& feedback) {
    const auto entry = FeedbackHistory::add(feedback.content);
    if (feedback.hasPicture() && FeedbackImageUploadTask::canUpload())
        sendWithPicture(feedback, entry);
    else
        sendText(feedback, entry);
}

void FeedbackSender::sendText(const UserFeedback& feedback, const Ref<FeedbackVO>& entry) {
    const auto onReply = [this, entry](const QString& text) {
        report(entry, FeedbackReplies::isAccepted(text));
    };
    const auto onFailure = [this, entry] { report(entry, false); };
    httpService().POST(
        {{"mod", "feedback"}, {"act", "setNew"}, {"type", int(feedback.type)}, {"content", feedback.content}},
        {this, onReply}, Callback<>{this, onFailure});
}

void FeedbackSender::sendWithPicture(const UserFeedback& feedback, const Ref<FeedbackVO>& entry) {
    const auto upload = make<FeedbackImageUploadTask>(feedback);
    const FeedbackImageUploadTask* task = upload.get();
    upload->answered.add({this, [this, entry, task](bool isAccepted) {
                              std::erase_if(*_uploads,
                                            [task](const auto& each) { return each.get() == task; });
                              report(entry, isAccepted);
                          }});
    _uploads->push_back(upload);
    TaskExecutor::instance().addTask(upload);
}

void FeedbackSender::report(const Ref<FeedbackVO>& entry, bool isAccepted) {
    if (!isAccepted)
        FeedbackHistory::forget(entry);
    Utils::showTopTipById(isAccepted ? "SETTING.FEEDBACK_SUCCEED" : "SETTING.FEEDBACK_FAIL");
}

} // namespace cardora
