/*
 * Builds feedback records from the server's list, in its order, and words their status.
 */
#include "domain/feedback/FeedbackVO.h"

#include "framework/localization/Localization.h"
#include "platform/core/Value.h"

namespace cardora {

namespace {

QDateTime dateOf(const Value& unixTime) {
    const qint64 seconds = unixTime.toLong();
    // Zero stands for no date. Without this case it would become the first second of 1970, a valid
    // date, and hasReply() would report a reply.
    return seconds == 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace

FeedbackVO::FeedbackVO(const Value& entry)
    : userFeedback(entry["content"].toString()), sendDate(dateOf(entry["mtime"])),
      adminReply(entry["answer"].toString()), replyDate(dateOf(entry["atime"])) {}

RecordList<FeedbackVO> FeedbackVO::listFrom(const Value& entries) {
    RecordList<FeedbackVO> list;
    for (const Value& entry : entries.items())
        list.push_back(make<FeedbackVO>(entry));
    return list;
}

QString FeedbackVO::status() const {
    // Entry 0 is the wording without a reply, entry 1 with one.
    return Localization::getArrayText("SETTING.FEEDBACK_MSG_STATUS", hasReply() ? 1 : 0);
}

} // namespace cardora
