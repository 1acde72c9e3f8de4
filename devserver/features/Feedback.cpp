/*
 * Takes messages to the staff and lists them back, with one standard answer that shows up a minute
 * after the message. That answer is not stored: entryOf derives it from the time at which the list
 * is read. Players who are logged in write to their own FeedbackBox, others to the world's
 * EarlyFeedback, which is limited per device and which history does not read.
 */
#include "devserver/base/Keeper.h"
#include "devserver/features/FeedbackBox.h"
#include "devserver/http/Site.h"

#include <QDateTime>

namespace cardora::devserver {

namespace {

constexpr Duration TIME_TO_ANSWER = 1min;
constexpr auto STAFF_ANSWER =
    "Cảm ơn bạn đã liên hệ. Chúng tôi đang kiểm tra và sẽ báo lại cho bạn sớm nhất.";

constexpr QLatin1String SPECIAL_CGI{"mobilespecial.php"};

constexpr int ACCEPTED = 0;
constexpr int TOO_MANY_TODAY = 1;
constexpr int NOT_FROM_THE_GAME = -1;
constexpr int MESSAGES_A_DAY = 3;

FeedbackMessage messageOf(const Call& call) {
    // Two clocks are in use: unixTime is the calendar's and is sent to the client, while answerDue
    // is the scheduler's and must be compared with scheduler.now().
    return {.type = call.form.integer("type"),
            .content = call.form.text("content"),
            .url = call.form.text("url"),
            .key = call.form.text("key"),
            .unixTime = call.world.calendar.unixTime(),
            .answerDue = call.world.scheduler.now() + TIME_TO_ANSWER};
}

Value receive(const Call& call) {
    auto& messages = call.account.state.get<FeedbackBox>().messages;
    messages.insert(messages.begin(), messageOf(call));
    return result(ACCEPTED);
}

Value entryOf(const FeedbackMessage& message, Duration now) {
    // Before the due moment the answer is empty and atime is 0; afterwards atime is the message's
    // time plus 60 seconds, whenever the list is read.
    const bool isAnswered = now >= message.answerDue;
    return Value::object({{"content", message.content},
                          {"mtime", message.unixTime},
                          {"answer", isAnswered ? STAFF_ANSWER : ""},
                          {"atime", isAnswered ? message.unixTime + qint64(TIME_TO_ANSWER / 1s) : 0}});
}

Value history(const Call& call) {
    Value entries = Value::array();
    for (const FeedbackMessage& message : call.account.state.get<FeedbackBox>().messages) {
        // The form's feedbackid is compared with the message's type; without that field the whole
        // box is listed.
        if (!call.form.has("feedbackid") || call.form.integer("feedbackid") == message.type) {
            entries.append(entryOf(message, call.world.scheduler.now()));
        }
    }
    return result(ACCEPTED).set("data", entries);
}

/// The device that a secret names, when it starts with the game's prefix.
QString deviceOf(const World& world, const QString& secret) {
    const QString decoded = QString::fromUtf8(QByteArray::fromBase64(secret.toLatin1()));
    const QString& prefix = world.settings.feedbackOriginPrefix;
    // A secret that holds the prefix alone also gives an empty device, which the caller refuses
    // like a wrong prefix.
    return decoded.startsWith(prefix) ? decoded.mid(prefix.size()) : QString();
}

/// A message from a player who has not logged in; a device may send three a day.
Value receiveEarly(World& world, const Form& form) {
    const QString device = deviceOf(world, form.text("secret"));
    if (form.path() != SPECIAL_CGI || device.isEmpty()) {
        return result(NOT_FROM_THE_GAME);
    }
    auto& early = world.state.get<EarlyFeedback>();
    auto& day = early.byDevice[device];
    const QDate today = world.calendar.wallTime().date();
    // A device seen for the first time has a null date, which differs from today, so its count
    // starts here as well.
    if (day.date != today) {
        day = {today, 0};
    }
    // Counted before the test: messages 1 to 3 of a day pass, and the fourth makes the count 4 and
    // is refused.
    if (++day.count > MESSAGES_A_DAY) {
        return result(TOO_MANY_TODAY);
    }
    early.messages.insert(early.messages.begin(), {.type = form.integer("type"),
                                                   .content = form.text("content"),
                                                   .unixTime = world.calendar.unixTime()});
    return result(ACCEPTED);
}

} // namespace

void keep(Keeper& keeper, FeedbackMessage& message) {
    keeper("type", message.type)("content", message.content)("url", message.url)("key", message.key);
    keeper("unixTime", message.unixTime).moment("answerDue", message.answerDue);
}

void keep(Keeper& keeper, FeedbackBox& box) {
    keeper("messages", box.messages);
}

void keep(Keeper& keeper, EarlyFeedback::Day& day) {
    keeper("date", day.date)("count", day.count);
}

void keep(Keeper& keeper, EarlyFeedback& feedback) {
    keeper("messages", feedback.messages)("byDevice", feedback.byDevice);
}

void addFeedback(Site& site) {
    site.operation("feedback/setNew", receive);
    site.operation("feedback/getList", history);
    // This handler gets the world and the form instead of a Call, as there is no account before
    // the login.
    site.script("feedback/setBeforeLogin", receiveEarly);
}

} // namespace cardora::devserver
