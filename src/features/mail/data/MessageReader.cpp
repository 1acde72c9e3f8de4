/*
 * Reads one server entry at a time into a new MessageVO, with player letters and dashboard notices
 * each having their own layout of short keys. The text comes from a template chosen by the entry
 * and filled with the entry's own fields. kindOf() turns a letter's code into the type by which
 * isFromFriend() later sorts it.
 */
#include "features/mail/data/MessageReader.h"

#include "domain/mail/MessageVO.h"
#include "features/mail/data/MessageTemplates.h"
#include "platform/core/Value.h"
#include "platform/core/Xml.h"

namespace cardora::MessageReader {

namespace {

constexpr int FRIEND_CODE = 103;
constexpr int SYSTEM_CODE = 302;
/// Codes above this one are the system's.
constexpr int LAST_FRIEND_CODE = 200;
constexpr char OTHER_FRIEND_TYPE[] = "2";
constexpr char OTHER_SYSTEM_TYPE[] = "1";
// Turns the server's seconds into milliseconds; being 64 bits wide, it keeps a product such as
// 1700000000 * 1000 from overflowing.
constexpr qint64 MILLISECONDS = 1000;

// The two named codes stay as they are, and the rest fall to one of two types: 150 and 200 give
// "2", 201 gives "1". Text that is no number arrives as 0 and so gives "2".
QString kindOf(int code) {
    if (code == FRIEND_CODE || code == SYSTEM_CODE)
        return QString::number(code);
    return code > LAST_FRIEND_CODE ? OTHER_SYSTEM_TYPE : OTHER_FRIEND_TYPE;
}

std::vector<MailAttachment> attachmentsOf(const Value& items) {
    std::vector<MailAttachment> attachments;
    for (const Value& item : items.items()) {
        if (!item.isObject())
            continue;
        attachments.push_back({.name = item["name"].toString(),
                               .val = Amount::of(item["val"]),
                               .unit = item["unit"].toString(),
                               .pic = item["pic"].toString()});
    }
    return attachments;
}

/// A flag sent as 1, "1" or true.
bool isSet(const Value& flag) {
    return flag.toNumber() == 1 || flag == Value(true);
}

} // namespace

bool isFromFriend(const MessageVO& message) {
    return message.type == QString::number(FRIEND_CODE) || message.type == OTHER_FRIEND_TYPE;
}

Ref<MessageVO> playerMessage(const Value& entry, const Xml& templates) {
    auto message = make<MessageVO>();
    const QString code = entry["b"].toString();
    message->id = entry["a"].toString();
    // The letter's code picks the group, "f" the text within it, and "e" fills its places.
    message->message = MessageTemplates::parseMessage(
        MessageTemplates::body(templates, code, entry["f"].toString()), entry["e"].toString());
    message->date = entry["d"].toLong() * MILLISECONDS;
    message->img = entry["img"].toString();
    message->hasReaded = isSet(entry["c"]);
    message->type = kindOf(code.toInt());
    message->dollId = entry["h"].toInt();
    message->UserId = entry["i"].toInt();
    message->messageType = MessageVO::PLAYER_MESSAGE;
    message->fromType = entry["j"].toInt();
    message->msgTitle = MessageTemplates::parseMessage(
        MessageTemplates::title(templates, entry["k"].toString()), entry["n"].toString());
    message->attachs = attachmentsOf(entry["l"]);
    message->hasGetAttachs = isSet(entry["m"]);
    message->timeStr = entry["o"].toString();
    return message;
}

Ref<MessageVO> dashboardMessage(const Value& entry, const Xml& templates) {
    auto message = make<MessageVO>();
    // The same letters do not mean the same as in a player message: here "b" is the date and "d"
    // the image.
    message->id = entry["a"].toString();
    message->img = entry["d"].toString();
    message->date = entry["b"].toLong() * MILLISECONDS;
    message->messageType = MessageVO::DASHBOARD_MESSAGE;
    message->timeStr = entry["o"].toString();
    // Without a template of this id the message text is not assigned.
    if (const auto text = MessageTemplates::dashboard(templates, entry["e"].toString()))
        message->message = MessageTemplates::parseMessage(*text, entry["c"].toString());
    return message;
}

} // namespace cardora::MessageReader
