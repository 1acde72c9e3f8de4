#include "features/settings/SystemModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/feedback/FeedbackVO.h"
#include "domain/feedback/UserFeedback.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Clock.h"
#include "util/Utils.h"

namespace cardora {

namespace {

void onFeedbackReply(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return;
    const bool isAccepted = reply["ret"].number() == 0;
    Utils::showTopTip(
        Localization::getText(isAccepted ? "SETTING.FEEDBACK_SUCCEED" : "SETTING.FEEDBACK_FAIL"));
}

void addToHistory(const QString& content) {
    const auto entry = make<FeedbackVO>();
    entry->userFeedback = content;
    entry->sendDate = Clock::wallTime();

    RecordList<FeedbackVO> history{entry};
    const auto stored = model().getData(ModelKeys::USER_FEEDBACK_LIST);
    if (const auto* earlier = std::get_if<RecordList<FeedbackVO>>(&stored))
        history.insert(history.end(), earlier->begin(), earlier->end());
    model().setData(ModelKeys::USER_FEEDBACK_LIST, history);
}

void onSendUserFeedback(const UserFeedback& feedback) {
    // TODO(settings): a message with a picture goes through FeedbackImageUploadTask instead.
    httpService().POST(
        {{"mod", "feedback"}, {"act", "setNew"}, {"type", int(feedback.type)}, {"content", feedback.content}},
        &onFeedbackReply);
    addToHistory(feedback.content);
}

} // namespace

void SystemModule::initialize() {
    context().addEventListener(CommandEventNames::SEND_USER_FEEDBACK, &onSendUserFeedback);
    context().addEventListener(CommandEventNames::USER_LOGGED_IN,
                               [] { model().clearData(ModelKeys::USER_FEEDBACK_LIST); });
}

} // namespace cardora
