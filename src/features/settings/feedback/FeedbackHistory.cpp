#include "features/settings/feedback/FeedbackHistory.h"

#include "domain/ModelKeys.h"
#include "domain/feedback/FeedbackVO.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace cardora::FeedbackHistory {

namespace {

constexpr int LOAD_DELAY_FRAMES = 1;

void defaultErrorHandler() {
    model().setData(ModelKeys::USER_FEEDBACK_LIST, Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
}

// An answer that cannot be read fails as a lost one does, so that the history never waits for ever.
void loadFeedbackListResultHandler(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.exists())
        return defaultErrorHandler();
    model().setData(ModelKeys::USER_FEEDBACK_LIST, FeedbackVO::listFrom(reply["data"]));
}

RecordList<FeedbackVO> shownEntries() {
    const auto stored = model().getData(ModelKeys::USER_FEEDBACK_LIST);
    const auto* entries = std::get_if<RecordList<FeedbackVO>>(&stored);
    return entries ? *entries : RecordList<FeedbackVO>{};
}

} // namespace

void scheduleLoad() {
    TaskExecutor::instance().callLater<>(&loadFeedbackList, LOAD_DELAY_FRAMES);
}

void loadFeedbackList() {
    model().clearData(ModelKeys::USER_FEEDBACK_LIST);
    httpService().POST({{"mod", "feedback"}, {"act", "getList"}}, &loadFeedbackListResultHandler,
                       &defaultErrorHandler);
}

Ref<FeedbackVO> add(const QString& content) {
    const auto entry = make<FeedbackVO>();
    entry->userFeedback = content;
    entry->sendDate = Clock::wallTime();

    RecordList<FeedbackVO> entries = shownEntries();
    entries.insert(entries.begin(), entry);
    model().setData(ModelKeys::USER_FEEDBACK_LIST, entries);
    return entry;
}

void forget(const Ref<FeedbackVO>& entry) {
    RecordList<FeedbackVO> entries = shownEntries();
    if (std::erase(entries, entry) > 0)
        model().setData(ModelKeys::USER_FEEDBACK_LIST, entries);
}

} // namespace cardora::FeedbackHistory
