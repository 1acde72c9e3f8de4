/*
 * Turns broadcast messages into what the player sees: top tips, dialogs, share cards and chat
 * lines. Most methods build a request object from the message and raise it as an event or put it
 * in the model, for the interface to pick up. Three flows take longer: an achievement waits for a
 * timer, a match prompt for the player's answer, and a lucky slot win for the web server to
 * confirm it before the reward is shown. Their callbacks capture copies of the values they need,
 * because the message is gone by the time they run.
 */
#include "features/room/broadcast/Announcements.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/UIEventNames.h"
#include "domain/match/MatchEntry.h"
#include "domain/match/TournamentVO.h"
#include "domain/notices/ShareCard.h"
#include "domain/notices/TopTipRequest.h"
#include "domain/room/ChatLine.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "features/room/ChatHistory.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/service/IHttpService.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/text/Markup.h"
#include "protocol/CommonFunction.h"
#include "ui/match/JoinMatchButton.h"
#include "ui/match/RegisterButton.h"
#include "ui/sharing/ShareButton.h"
#include "util/Questions.h"
#include "util/Utils.h"

namespace cardora {

namespace {

// Without login data for a table the answer is false, so callers need not check for the data
// first.
bool isAtAMatch() {
    const auto table = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA);
    return table && LoginSuccData::isMatch(table->roomType);
}

/// Long enough for the hand that earned it to be played out.
constexpr auto ACHIEVEMENT_DELAY = 12s;

/// The button of a pushed tip, in design pixels.
constexpr QSizeF TIP_BUTTON{120, 60};

/// Long enough for the reels to stop.
constexpr auto LUCKY_SLOT_DELAY = 3s;

// The values are matched against the "type" the server sends, so the order matters: a dialog is 1
// and a card 2.
enum PromptType { DIALOG_PROMPT = 1, CARD_PROMPT };
// These are matched against "Mt" of a push: 1 for plain text, 2 for a join button and 3 for a
// sign-up button.
enum PushType { PLAIN_PUSH = 1, JOIN_MATCH_PUSH, SIGN_UP_PUSH };

// The tournament hall takes its player to a table itself; from the main page and the cash hall the player is
// led there as from any lobby.
void enterMatch(const RoomInfo& table) {
    if (CommonFunction::activeScreenId() == ScreenNames::MTTHall)
        context().dispatchEventWith(CommandEventNames::MATCH_HALL_ENTER_ROOM, table);
    else
        CommonFunction::enterFromLobby(table);
}

void showTip(const TopTipRequest& tip) {
    context().dispatchEventWith(UIEventNames::SHOW_TOP_TIP, tip);
}

QString achievementName(int gloryId) {
    // The names come from the localized list, where each "a" element carries the id as an
    // attribute and the name in its child "b". The first match wins, and an unknown id gives an
    // empty name.
    for (const Xml& glory : Localization::getXml("XML_RESOURCE.GLORY_LIST").descendants("a")) {
        if (glory.attribute("id").toInt() == gloryId)
            return glory.child("b").text();
    }
    return {};
}

void showAchievementTip(int gloryId) {
    // The badge is looked up by name, so id 12 needs the texture glory_12. An achievement without
    // a badge shows no tip at all, not one without a picture.
    const auto badge = assets().findTexture("glory_" + QString::number(gloryId), "main-texture");
    if (!badge)
        return;
    const QString message =
        Localization::getText("COMMON.GET_NEW_GLORY") + " \n★ " + achievementName(gloryId) + " ★";
    TopTipRequest tip{.message = message, .image = make<Image>(badge)};
    // The share button is added only where sharing is enabled; otherwise the tip carries just the
    // message and the badge.
    if (model().getData(ModelKeys::SOCIAL_SHARE_ENABLED)) {
        const QString name = achievementName(gloryId);
        // The name is captured by value, so the filler does not depend on this function's locals.
        // It replaces {0} in the feed's message with that name.
        const FeedFiller fill{&context(), [name](ShareFeed* feed) { feed->message.replace("{0}", name); }};
        tip.button = make<ShareButton>("gloryGot", fill, layoutScale(TIP_BUTTON.width()),
                                       layoutScale(TIP_BUTTON.height()));
    }
    showTip(tip);
}

void showJoinMatchTip(const Value& push) {
    // "Mdata" is a text that itself holds JSON, hence the second parse. If it is not an object
    // there is no match to join, and the tip is dropped together with its message.
    if (const Value entry = Value::parse(push["Mdata"].toString()); entry.isObject()) {
        showTip({.message = push["Msg"].toString(),
                 .button = make<JoinMatchButton>(push["Bmg"].toString(), MatchEntry::parse(entry),
                                                 layoutScale(TIP_BUTTON.width()),
                                                 layoutScale(TIP_BUTTON.height()))});
    }
}

void showSignUpTip(const Value& push) {
    // Here the same "Mdata" field carries XML instead of JSON. If it does not parse, neither the
    // message nor the button is shown.
    if (const Xml tournament = Xml::parse(push["Mdata"].toString().toUtf8())) {
        showTip({.message = push["Msg"].toString(),
                 .button = make<RegisterButton>(push["Bmg"].toString(), TournamentVO::parseXML(tournament),
                                                layoutScale(TIP_BUTTON.width()),
                                                layoutScale(TIP_BUTTON.height()))});
    }
}

} // namespace

void Announcements::showServerNotice(const QString& message) {
    showTip({.message = message, .type = TopTipRequest::Type::BROADCAST});
}

void Announcements::showActivityCompleted() {
    // The finished-task event carries -1 instead of a particular task's id.
    context().dispatchEventWith(UIEventNames::SYSTEM_NOTICE_TASK_FINISHED, -1);
    showServerNotice(Localization::getText("COMMON.GAME_ACTIVITY_COMPLETE_TIPS"));
}

void Announcements::showSmallLoudspeaker(const Value& line) {
    // Lines that arrive while no room login is recorded are dropped altogether; they are not kept
    // in the history for later.
    if (!line.isObject() || !model().getData(ModelKeys::USER_LOGINED_ROOM))
        return;
    const ChatLine spoken{line["nick"].toString(), line["text"].toString(), ChatLine::Type::SMALL_LABA};
    // The history receives the line as well as the model, because the model's key holds just the
    // latest one.
    addToChatHistory(spoken);
    model().setData(ModelKeys::ROOM_SMALL_LABA_DATA, make<ChatLine>(spoken));
}

void Announcements::showBigLoudspeaker(const Value& line) {
    TopTipRequest tip{.type = TopTipRequest::Type::LABA};
    // The name and the text are escaped together after joining, so characters that mean markup in
    // either are shown as typed.
    if (line.isObject())
        tip.message = Markup::escape(line["nick"].toString() + " : " + line["text"].toString());
    showTip(tip);
}

void Announcements::showPrompt(const Value& prompt) {
    const QString message = prompt["msg"].toString();
    // A type other than these two matches no case and shows nothing.
    switch (prompt["type"].toInt()) {
    case DIALOG_PROMPT: return context().dispatchEventWith(UIEventNames::OPEN_DIALOG, message);
    case CARD_PROMPT:
        return context().dispatchEventWith(CommandEventNames::ROOM_LEFT_BOTTOM_MESSAGE_NOTICE,
                                           {.title = message, .image = QString("iniviteCodeImage")});
    }
}

void Announcements::showPush(const Value& push) {
    // A push whose "Mt" is missing or not a number is ignored before the switch. Numbers outside 1
    // to 3 fall through it without effect.
    if (!push["Mt"].isNumber())
        return;
    switch (push["Mt"].toInt()) {
    case PLAIN_PUSH: return showTip({.message = push["Msg"].toString()});
    case JOIN_MATCH_PUSH: return showJoinMatchTip(push);
    case SIGN_UP_PUSH: return showSignUpTip(push);
    }
}

void Announcements::offerRedPackCard(const QString& count) {
    const ShareCard card{
        .title = Localization::getText("ACTIVITY.NEW_YEAR_ACT_RED_PACK_FEED_TEXT", count),
        .feedId = "newYearRedPack",
        .image = QString("newYearRedPack"),
    };
    context().dispatchEventWith(CommandEventNames::ROOM_FACEBOOK_SHARE, card);
}

void Announcements::offerDollCard(const QString& name, int dollId) {
    // The filler holds its own copies of the name and the id. For doll 7 called Rose, {0} becomes
    // Rose in the message and 7 in the picture.
    const auto fillFeed = [name, dollId](ShareFeed* feed) {
        feed->message.replace("{0}", name);
        feed->picture.replace("{0}", QString::number(dollId));
    };
    const ShareCard card{
        .title = Localization::getText("SOCIAL.COLLECT_GIFT_SHARE_TITLE", name),
        .feedId = "collectGift",
        .image = QString("collectGift"),
        .callBack = {this, fillFeed},
    };
    context().dispatchEventWith(CommandEventNames::ROOM_FACEBOOK_SHARE, card);
}

void Announcements::showAchievement(int gloryId) {
    // The model learns of the achievement at once, while the tip waits. The timer holds its own
    // copy of the id, so a later achievement that overwrites the model does not change what this
    // tip shows.
    model().setData(ModelKeys::USER_GLORY_FINISH, gloryId);
    setTimeout(ACHIEVEMENT_DELAY, {this, [gloryId] { showAchievementTip(gloryId); }});
}

void Announcements::promptForMatch(const Value& prompt) {
    if (!prompt.isObject())
        return;
    const MatchEntry match = MatchEntry::parse(prompt);
    // At a cash table the table asks, to move after the hand under way or at once; a player who watches or
    // waits between hands is asked too, or the run and its fee would be lost to a player who never heard of
    // its start. A match's table is not left for another.
    if (CommonFunction::activeScreenId() == ScreenNames::GAME_ROOM) {
        if (!isAtAMatch())
            model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, make<MatchEntry>(match));
        // In the game room this returns whether or not the match was passed on, so the dialog
        // below belongs to the other screens.
        return;
    }
    // The wording depends on whether the match has begun. The match is copied into the answer's
    // callback, and the dialog's key is built from the match's ip and port, so prompts for the
    // same match share one key.
    const char* question =
        match.hasBegun ? "COMMON.ENTER_BEGUN_MATCH_ROOM_TIP" : "COMMON.ENTER_MATCH_ROOM_TIP";
    // The servers ask again each minute while the run is under way: a player back at the phone finds one
    // question, not a pile of them that darkens the screen.
    askToConfirm({.message = Localization::getText(question, match.time),
                  .cancel = Localization::getText("COMMON.CANCEL"),
                  .standsOnceAs = QString("match %1:%2").arg(match.ip).arg(match.port)},
                 {this, [match] { enterMatch(match.table()); }});
}

void Announcements::claimLuckySlot(const LuckySlotWin& win, int attemptsLeft) {
    // The win is captured by value because the caller may pass a temporary that is gone before the
    // reply arrives.
    const auto onReply = [this, win, attemptsLeft](const QString& reply) {
        // number() gives an optional, and an empty one does not equal 0. A reply without a numeric
        // "ret" therefore counts as a refusal, not as success.
        if (Value::parse(reply)["ret"].number() == 0)
            onLuckySlotClaimed(win);
        else if (attemptsLeft > 1)
            claimLuckySlot(win, attemptsLeft - 1);
    };
    // Only a reply leads to another attempt: a request that fails on the network goes to the
    // common handler and is not repeated here. The win is identified by its time, sent back as the
    // server wrote it.
    httpService().POST({{"mod", "tiger"}, {"act", "reward"}, {"winTime", win.time}}, {this, onReply},
                       &Utils::badNetworkHandler);
}

void Announcements::onLuckySlotClaimed(const LuckySlotWin& win) {
    // The text is built now and only its display is delayed, so the timer needs nothing but the
    // finished message.
    const QString message = Localization::getText("ROOM.SLOT_LUCKY_GET_REWARD", Amount::of(win.amount));
    delayedCall(LUCKY_SLOT_DELAY, {this, [message] { Utils::showTopTip(message); }});
}

} // namespace cardora
