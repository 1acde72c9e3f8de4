/*
 * Answers mail events by loading messages into the model and sending the player's actions to the
 * server. Player messages and dashboard notices run as two separate chains, each going from
 * templates to list under its own busy flag, so one can fail without holding up the other. Reads,
 * claims and deletions from the MAIL_ events wait for the server's answer before the list changes,
 * while the handlers of MESSAGE_I_KNOW, MESSAGE_SEND_DOLL and MESSAGE_DELETE change the message or
 * its lists at once.
 */
#include "features/mail/MessageModule.h"

#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/mail/MessageVO.h"
#include "features/mail/data/MessageReader.h"
#include "features/mail/popup/MailPopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "framework/service/IHttpService.h"
#include "framework/service/IRemoteCacheService.h"
#include "platform/core/Clock.h"
#include "platform/core/Xml.h"
#include "util/Formatter.h"
#include "util/Utils.h"

#include <QDateTime>

namespace cardora {

namespace {

using namespace CommandEventNames;
using Messages = RecordList<MessageVO>;

constexpr int SENT_OUT = 1;
/// Under this locale a claim is only said to have worked: its words do not list amounts.
constexpr auto LOCALE_WITHOUT_LISTING = u"ar_AR";

[[nodiscard]] bool succeeded(const Value& answer) {
    return answer["ret"].toNumber(-1) == SENT_OUT;
}

/// Text that does not parse counts as no messages.
std::vector<Value> entriesOf(const QString& reply) {
    const Value list = Value::parse(reply);
    std::vector<Value> entries;
    for (const Value& entry : list.items()) {
        if (entry.exists())
            entries.push_back(entry);
    }
    return entries;
}

// Keys are made per user, so that two accounts on one device do not share the time of the last
// opening or the unread mark.
QString storeKey(const char* key) {
    const auto user = userData();
    return user ? CookieKeys::forUser(key, user->uid()) : QString();
}

/// "100,000 chip, 1 Thẻ mời giải đấu": each attachment as its amount, unit and name.
QString listed(const MessageVO& message) {
    QStringList items;
    for (const MailAttachment& item : message.attachs) {
        const QString unit = item.unit.isEmpty() ? QString() : ' ' + item.unit;
        items += item.val.text() + unit + ' ' + item.name;
    }
    return items.join(", ");
}

void tipClaim(const MessageVO& message) {
    if (Localization::currentLocaleId() == LOCALE_WITHOUT_LISTING)
        return Utils::showTopTipById("EMAIL.GET_ATTACH_SUCCESS");
    Utils::showTopTip(Localization::getText("EMAIL.GET_ATTACH_TIPS", listed(message)));
}

/// Takes a message out of a list where it is, and writes the list back.
void removeFrom(Key<Messages> key, const Ref<MessageVO>& message) {
    // std::erase returns how many entries it removed, so a list that did not hold the message is
    // not set again.
    if (auto list = model().findData(key); list && std::erase(*list, message))
        model().setData(key, std::move(*list));
}

} // namespace

void MessageModule::initialize() {
    context().addEventListener(USER_LOGGED_IN, {this, &MessageModule::onUserLoggedIn});
    context().addEventListener(MESSAGE_POP_UP_OPENED, {this, &MessageModule::openMessagePopUp});
    // A notice goes straight to the list and skips the template step, so onUserMessages() has to
    // cope with templates that are not there yet.
    context().addEventListener(NEW_MESSAGE_NOTICE, {this, &MessageModule::loadUserMessageList});
    context().addEventListener(NEW_DOSH_BOARD_MESSAGE_NOTICE,
                               {this, &MessageModule::loadDoshBoardMessageList});
    context().addEventListener(MAIL_READ, {this, &MessageModule::readMailHandle});
    context().addEventListener(MAIL_GET_ATTACHS, {this, &MessageModule::getAttachHandle});
    context().addEventListener(MAIL_DELETE, {this, &MessageModule::deleteMailHandle});
    context().addEventListener(MESSAGE_I_KNOW, {this, &MessageModule::onMessageIKnow});
    context().addEventListener(MESSAGE_SEND_DOLL, {this, &MessageModule::onSendDoll});
    context().addEventListener(MESSAGE_DELETE, {this, &MessageModule::onMessageDelete});
}

void MessageModule::onUserLoggedIn() {
    // Both flags have to be free first, since loadMessageTemplate() passes over a kind that is
    // still marked as loading.
    _loading = false;
    _doshBoradLoading = false;
    loadMessageTemplate();
}

// Each login's mailbox starts as at its first opening.
void MessageModule::openMessagePopUp() {
    if (!*_popUp)
        _popUp = make<MailPopUp>();
    (*_popUp)->show();
    loadMessageTemplate();
    // Milliseconds, the unit of MessageVO::date, because markIfNew() compares the two directly.
    const auto now = double(Clock::wallTime().toMSecsSinceEpoch());
    cookieService().writeNumber(storeKey(CookieKeys::RECORD_CURRENT_MESSAGE_DATE), now);
    cookieService().writeBoolean(storeKey(CookieKeys::RECORD_MESSAGE_READ_STATUS), false);
    // Sent after both writes, so that a listener reading the mark finds it already cleared.
    context().dispatchEventWith(MESSAGE_RED_POINT_ICON);
}

// A record without a template's address keeps that kind busy, and so unloaded, until the next login.
void MessageModule::loadMessageTemplate() {
    if (!userData())
        return;
    if (!_loading) {
        // The templates stay in the model after the first download, so later calls only load the
        // list again.
        if (model().hasData(ModelKeys::MESSAGE_TEMPLATE)) {
            loadUserMessageList();
        } else {
            // Set before the request, so that a notice arriving during the download cannot start
            // the list without its templates.
            _loading = true;
            if (const QString address = userField("MSGTPL_ROOT").toString(); !address.isEmpty())
                remoteCacheService().cacheXML(address, {this, &MessageModule::onMessageTemplate},
                                              {this, &MessageModule::defaultErrorHandler});
        }
    }
    if (!_doshBoradLoading) {
        if (model().hasData(ModelKeys::DOSH_BOARD_MESSAGE_TEMPLATE)) {
            loadDoshBoardMessageList();
        } else {
            _doshBoradLoading = true;
            if (const QString address = userField("mobileDashboardMsg_XML").toString(); !address.isEmpty())
                remoteCacheService().cacheXML(address, {this, &MessageModule::onDashboardTemplate},
                                              {this, &MessageModule::onDashboardFailed});
        }
    }
}

void MessageModule::onMessageTemplate(const Xml& templates) {
    // Has to come before loadUserMessageList(), which returns at once while the flag is set.
    _loading = false;
    model().setData(ModelKeys::MESSAGE_TEMPLATE, templates);
    loadUserMessageList();
}

void MessageModule::onDashboardTemplate(const Xml& templates) {
    _doshBoradLoading = false;
    model().setData(ModelKeys::DOSH_BOARD_MESSAGE_TEMPLATE, templates);
    loadDoshBoardMessageList();
}

void MessageModule::loadUserMessageList() {
    if (_loading || !userData())
        return;
    _loading = true;
    // The old lists go before the request, so no stale messages stand in the model meanwhile. An
    // answer to a read, claim or deletion that arrives during the load finds no list and is
    // ignored.
    model().clearData(ModelKeys::USER_MESSAGE_LIST_ALL);
    model().clearData(ModelKeys::USER_MESSAGE_LIST_FRIEND);
    model().clearData(ModelKeys::USER_MESSAGE_LIST_SYSTEM);
    model().clearData(ModelKeys::USER_MESSAGE_DISPLAYING);
    _unreadMessageNum = 0;
    httpService().POST({{"mod", "msg"}, {"act", "get"}}, {this, &MessageModule::onUserMessages},
                       {this, &MessageModule::defaultErrorHandler},
                       {this, &MessageModule::defaultErrorHandler});
}

void MessageModule::onUserMessages(const QString& reply) {
    _loading = false;
    const std::vector<Value> entries = entriesOf(reply);
    // An empty mailbox needs no templates: the loop below does not run, and empty lists are set
    // instead of the error text.
    const auto templates = model().findData(ModelKeys::MESSAGE_TEMPLATE);
    // Letters without their templates cannot be written: they fail as a lost answer does.
    if (!entries.empty() && !templates)
        return defaultErrorHandler();
    Messages friends;
    Messages system;
    Messages all;
    for (const Value& entry : entries) {
        const auto message = MessageReader::playerMessage(entry, *templates);
        markIfNew(*message);
        (MessageReader::isFromFriend(*message) ? friends : system).push_back(message);
        // The same Ref goes into both lists, so a flag changed on the message later shows in each
        // of them.
        all.push_back(message);
    }
    model().setData(ModelKeys::USER_MESSAGE_LIST_FRIEND, friends);
    model().setData(ModelKeys::USER_MESSAGE_LIST_SYSTEM, system);
    model().setData(ModelKeys::USER_MESSAGE_LIST_ALL, all);
    model().setData(ModelKeys::LATEST_NOT_READED_NUMBER, _unreadMessageNum);
    // Set last, so that whatever reacts to it finds the other lists and the number filled in. The
    // system messages are the ones put on display first.
    model().setData(ModelKeys::USER_MESSAGE_DISPLAYING, system);
}

void MessageModule::loadDoshBoardMessageList() {
    if (_doshBoradLoading || !userData())
        return;
    model().clearData(ModelKeys::DOSH_BOARD_MESSAGE_LIST);
    _doshBoradLoading = true;
    httpService().POST({{"mod", "msg"}, {"act", "dashboard"}}, {this, &MessageModule::onDashboardMessages},
                       {this, &MessageModule::onDashboardFailed}, {this, &MessageModule::onDashboardFailed});
}

void MessageModule::onDashboardMessages(const QString& reply) {
    _doshBoradLoading = false;
    const Xml templates = model().getData(ModelKeys::DOSH_BOARD_MESSAGE_TEMPLATE);
    Messages notices;
    for (const Value& entry : entriesOf(reply)) {
        notices.push_back(MessageReader::dashboardMessage(entry, templates));
        markIfNew(*notices.back());
    }
    model().setData(ModelKeys::DOSH_BOARD_MESSAGE_LIST, notices);
}

// Serves both the template download and the list request, which share _loading. The text takes the
// place of the list in USER_MESSAGE_DISPLAYING, so readers of that key must check which of the two
// it holds.
void MessageModule::defaultErrorHandler() {
    _loading = false;
    model().setData(ModelKeys::USER_MESSAGE_DISPLAYING,
                    Localization::getText("COMMON.PHP_REQUEST_ERROR_MSG"));
}

// A failed dashboard load frees its own flag, so that the next notice loads again.
void MessageModule::onDashboardFailed() {
    _doshBoradLoading = false;
}

// Compares the message with the last opening of the mailbox. With an opening stored as
// 1700000000000, a message of that same date is old and one of 1700000001000 is new. Where nothing
// was stored the default is 0, so any message with a positive date is new.
void MessageModule::markIfNew(const MessageVO& message) {
    const double lastOpening =
        cookieService().readNumber(storeKey(CookieKeys::RECORD_CURRENT_MESSAGE_DATE), 0);
    if (double(message.date) <= lastOpening)
        return;
    // A mark and not a count: three new messages still leave 1. Opening the mailbox sets the
    // cookie back to false.
    _unreadMessageNum = 1;
    cookieService().writeBoolean(storeKey(CookieKeys::RECORD_MESSAGE_READ_STATUS), true);
}

void MessageModule::readMailHandle(const Ref<MessageVO>& message) {
    if (message)
        httpService().POST({{"mod", "msg"}, {"act", "read"}, {"id", message->id}},
                           {this, &MessageModule::onRead});
}

// Only a message that was marked is shown again, or the mailbox would ask for an unmarked one without end.
void MessageModule::onRead(const QString& reply) {
    const Value answer = Value::parse(reply);
    auto list = model().findData(ModelKeys::USER_MESSAGE_LIST_ALL);
    if (!succeeded(answer) || !list)
        return;
    // The message is looked up by the id in the answer, as the list may have been loaded anew
    // since the request.
    const QString id = answer["id"].toString();
    const auto read = std::ranges::find_if(*list, [&](const auto& message) { return message->id == id; });
    if (read == list->end())
        return;
    (*read)->hasReaded = true;
    model().setData(ModelKeys::USER_MESSAGE_LIST_ALL, std::move(*list));
}

void MessageModule::getAttachHandle(const QString& id) {
    httpService().POST({{"mod", "msg"}, {"act", "reward"}, {"id", id}}, {this, &MessageModule::onClaimed});
}

// Takes one claim and several alike, as an array of entries with id and ret. For two entries with
// ret 1 and 0, the general tip appears and only the first letter is marked. A single entry with
// ret 1 gets the tip that names its attachments, if it has some, and a single refusal gets none.
void MessageModule::onClaimed(const QString& reply) {
    const Value answer = Value::parse(reply);
    auto list = model().findData(ModelKeys::USER_MESSAGE_LIST_ALL);
    if (!answer.isArray() || !list)
        return;
    const auto& entries = answer.items();
    const bool anyClaimed = std::ranges::any_of(entries, [](const Value& entry) { return succeeded(entry); });
    if (entries.size() > 1 && anyClaimed)
        Utils::showTopTipById("EMAIL.GET_ALL_ATTACH_TIPS");
    // What a letter brought may be props, tournament tickets among them, of which no push tells.
    if (anyClaimed)
        context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
    for (const auto& message : *list) {
        for (const Value& entry : entries) {
            if (entry["id"].toString() != message->id || !succeeded(entry))
                continue;
            message->hasGetAttachs = true;
            message->hasReaded = true;
            if (entries.size() == 1 && !message->attachs.empty())
                tipClaim(*message);
        }
    }
    model().setData(ModelKeys::USER_MESSAGE_LIST_ALL, std::move(*list));
}

void MessageModule::deleteMailHandle(const QString& id) {
    httpService().POST({{"mod", "msg"}, {"act", "ignore"}, {"id", id}}, {this, &MessageModule::onDeleted});
}

void MessageModule::onDeleted(const QString& reply) {
    const Value answer = Value::parse(reply);
    auto list = model().findData(ModelKeys::USER_MESSAGE_LIST_ALL);
    if (!succeeded(answer) || !list)
        return;
    const QString id = answer["id"].toString();
    // An answer naming ALL_MAIL empties the list; with another id only matching messages go, and
    // an unknown id removes nothing.
    if (id == ALL_MAIL)
        list->clear();
    else
        std::erase_if(*list, [&](const auto& message) { return message->id == id; });
    model().setData(ModelKeys::USER_MESSAGE_LIST_ALL, std::move(*list));
}

void MessageModule::onMessageIKnow(const Ref<MessageVO>& message) {
    if (!message)
        return;
    // Marked before the request, which has no handler, so the server's answer changes nothing
    // here.
    message->hasReaded = true;
    // Only a field of a shared message changed, not the stored list, so the model has to be told.
    model().notifyDataChange(ModelKeys::USER_MESSAGE_DISPLAYING);
    httpService().POST({{"mod", "user"}, {"act", "readmsg"}, {"id", message->id}});
}

void MessageModule::onSendDoll(const Ref<MessageVO>& message) {
    if (!message)
        return;
    // The message counts as read whether or not the doll can be given.
    onMessageIKnow(message);
    httpService().POST(
        {{"mod", "doll"}, {"act", "get"}, {"suid", message->UserId}, {"dollid", message->dollId}},
        {nullptr, [](const QString& reply) {
             // The reply is compared as plain text: "1" and "0" have their own tips, an empty
             // reply shows nothing, and anything else, such as "-3", shows the network tip.
             if (reply == u"1")
                 Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_SUCCEED");
             else if (reply == u"0")
                 Utils::showTopTipById("ACTIVITY.ACT_DOLL_COLLECT_PRESENT_DOLL_INSUFFICIENT_QUANTITY");
             else if (!reply.isEmpty())
                 Utils::showTopTipById("COMMON.BAD_NETWORK");
         }});
}

void MessageModule::onMessageDelete(const Ref<MessageVO>& message) {
    if (!message)
        return;
    // The message leaves the lists before the request is sent. It may be a player message or a
    // notice, so all four keys are tried.
    removeFrom(ModelKeys::USER_MESSAGE_LIST_FRIEND, message);
    removeFrom(ModelKeys::USER_MESSAGE_LIST_SYSTEM, message);
    removeFrom(ModelKeys::USER_MESSAGE_LIST_ALL, message);
    removeFrom(ModelKeys::DOSH_BOARD_MESSAGE_LIST, message);
    if (auto shown = model().findData(ModelKeys::USER_MESSAGE_DISPLAYING)) {
        // Null when the key holds the error text, which then goes back unchanged.
        if (auto* messages = std::get_if<Messages>(&*shown))
            std::erase(*messages, message);
        model().setData(ModelKeys::USER_MESSAGE_DISPLAYING, std::move(*shown));
    }
    // The type goes along because this handler serves both player messages and dashboard notices.
    httpService().POST(
        {{"mod", "user"}, {"act", "deletemsg"}, {"id", message->id}, {"type", message->messageType}});
}

} // namespace cardora
