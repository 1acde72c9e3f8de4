/*
 * Runs a Facebook invitation as a chain of callbacks. The server is first asked for the ids to
 * leave out, then an event asks for the network's dialog, and the dialog's answer comes back to
 * facebookInviteCallback, which reports the task and claims the reward. In invite-code mode the
 * chain ends with the event, which carries no callback, so neither a task report nor a reward
 * claim follows from here.
 */
#include "features/friends/invites/FacebookInviteService.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/social/SocialInvite.h"
#include "features/tasks/TaskReporter.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "util/Utils.h"

#include <QStringList>

namespace cardora {

namespace {

using namespace CommandEventNames;

bool isInviteCodeMode() {
    return userField("inviteNeedCode").toString() == u"1";
}

/// The ids as the server gave them: a list, or already joined.
QString joined(const Value& ids) {
    // An array such as [12, 34] becomes "12,34"; anything else is passed on as its own text.
    if (!ids.isArray())
        return ids.toString();
    QStringList texts;
    for (const Value& id : ids.items())
        texts << id.toString();
    return texts.join(',');
}

} // namespace

void FacebookInviteService::invite() {
    // Losing the exclusion list does not stop the invitation: both failure callbacks open the
    // dialog with nobody left out.
    const auto withoutExclusions =
        HttpFailureCallback(Callback<>{this, [this] { openDialog(std::nullopt); }});
    httpService().POST({{"mod", "invite"}, {"act", "getFBid"}}, {this, &FacebookInviteService::onExclusions},
                       withoutExclusions, withoutExclusions);
}

void FacebookInviteService::onExclusions(const QString& reply) {
    const Value answer = Value::parse(reply);
    // A reply that is no object, or whose ret is not 0, is treated like a failed request.
    const bool succeeded = answer.isObject() && answer["ret"].number() == 0;
    openDialog(succeeded ? std::optional(joined(answer["fbid"])) : std::nullopt);
}

void FacebookInviteService::openDialog(std::optional<QString> excluded) {
    if (isInviteCodeMode())
        return context().dispatchEventWith(FACEBOOK_INVITE_CODE,
                                           {.exclude_ids = excluded.value_or(QString())});
    context().dispatchEventWith(FACEBOOK_INVITE,
                                {.message = Localization::getText("SOCIAL.INVITE_MESSAGE_FACEBOOK"),
                                 .exclude_ids = excluded.value_or(QString()),
                                 .callback = {this, &FacebookInviteService::facebookInviteCallback}});
}

void FacebookInviteService::facebookInviteCallback(bool sent, const QString& invited,
                                                   const QString& request) {
    // Without a sent invitation the arguments change their meaning: invited may hold the word
    // "error", and request then holds the detail for the tip. Any other unsent result ends
    // silently.
    if (!sent) {
        if (invited == u"error")
            Utils::showTopTip(Localization::getText("SOCIAL.INVITE_ERROR", request));
        return;
    }
    // Empty parts are skipped, so "12,34," counts as 2 and an empty string as 0.
    const int count = int(invited.split(',', Qt::SkipEmptyParts).size());
    // Reported before the claim is posted, so the task count does not depend on the reward's
    // answer.
    TaskReporter::instance().reportInviteFriend(count);
    httpService().POST({{"mod", "invite"}, {"act", "reward"}, {"fbid", invited}, {"request", request}},
                       {this, [this, count](const QString& reply) { onReward(count, reply); }},
                       {this, [this, count] { onRewardLost(count); }},
                       {this, [this, count] { onRewardLost(count); }});
}

void FacebookInviteService::onReward(int invited, const QString& reply) {
    const Value answer = Value::parse(reply);
    // A refused claim shows no tip at all.
    if (!answer.isObject() || answer["ret"].number() != 0)
        return;
    const qint64 money = answer["money"].toLong();
    if (money > 0)
        return Utils::showTopTip(
            Localization::getText("SOCIAL.INVITE_SUCCESS_WITH_REWARD", invited, Amount(money)));
    Utils::showTopTip(Localization::getText("SOCIAL.INVITE_SUCCESS", QString()));
}

void FacebookInviteService::onRewardLost(int /*invited*/) {
    Utils::showTopTip(Localization::getText("SOCIAL.INVITE_SUCCESS", "1"));
}

} // namespace cardora
