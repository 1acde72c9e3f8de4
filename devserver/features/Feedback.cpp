#include "devserver/http/Site.h"
#include "platform/core/Clock.h"

#include <QDateTime>

namespace cardora::devserver {

namespace {

constexpr Duration TIME_TO_ANSWER = 1min;
constexpr auto STAFF_ANSWER =
    "Cảm ơn bạn đã liên hệ. Chúng tôi đang kiểm tra và sẽ báo lại cho bạn sớm nhất.";

struct Message {
    int type = 0;
    QString content;
    qint64 unixTime = 0;
    Duration answerDue{};
};

/// The newest first.
struct Mailbox {
    std::vector<Message> messages;
};

Value receive(const Call& call) {
    auto& messages = call.account.state.get<Mailbox>().messages;
    messages.insert(messages.begin(), {.type = call.form.integer("type"),
                                       .content = call.form.text("content"),
                                       .unixTime = Clock::wallTime().toSecsSinceEpoch(),
                                       .answerDue = call.world.scheduler.now() + TIME_TO_ANSWER});
    return result(0);
}

Value entryOf(const Message& message, Duration now) {
    const bool isAnswered = now >= message.answerDue;
    return Value::object({{"content", message.content},
                          {"mtime", message.unixTime},
                          {"answer", isAnswered ? STAFF_ANSWER : ""},
                          {"atime", isAnswered ? message.unixTime + qint64(TIME_TO_ANSWER / 1s) : 0}});
}

Value history(const Call& call) {
    Value entries = Value::array();
    for (const Message& message : call.account.state.get<Mailbox>().messages) {
        if (!call.form.has("feedbackid") || call.form.integer("feedbackid") == message.type) {
            entries.append(entryOf(message, call.world.scheduler.now()));
        }
    }
    return result(0).set("data", entries);
}

} // namespace

void addFeedback(Site& site) {
    site.operation("feedback/setNew", receive);
    site.operation("feedback/getList", history);
}

} // namespace cardora::devserver
