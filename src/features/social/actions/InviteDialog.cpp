/*
 * Opens one of two dialogs by kind and turns the answer into a call of the asker's callback:
 * success with the joined ids and the request's id, or failure with a reason. An answer that fits
 * none of the cases calls nothing back.
 */
#include "features/social/actions/InviteDialog.h"

#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace cardora {

namespace {

Value inviteCodeStory() {
    return Value::object({
        {"name", Localization::getText("FRIEND.FRIEND_POPUP_MY_INVITE_FEED_NAME")},
        {"picture", Localization::getText("FRIEND.FRIEND_POPUP_MY_INVITE_FEED_PICTURE")},
        {"link", Localization::getText("FRIEND.FRIEND_POPUP_MY_INVITE_FEED_LINK")},
        {"description", Localization::getText("FRIEND.FRIEND_POPUP_MY_INVITE_FEED_DESCRIPT",
                                              userField("nick"), userField("uid"))},
        {"filters", "app_users"},
    });
}

QStringList invitedIds(const QString& variables) {
    static const QRegularExpression RECIPIENT(R"(^to\[\d+\]$)");
    QStringList ids;
    // Names may arrive percent-encoded, so they are decoded before the match:
    // "to%5B0%5D=12&to%5B1%5D=34&x=5" gives 12 and 34.
    for (const auto& [name, value] : QUrlQuery(variables).queryItems(QUrl::FullyDecoded)) {
        if (RECIPIENT.match(name).hasMatch())
            ids << value;
    }
    return ids;
}

} // namespace

void InviteDialog::perform() {
    if (_kind == Kind::Request)
        return open("apprequests",
                    Value::object({{"message", _inviteData.message}, {"filters", "app_non_users"}}));
    open("feed", inviteCodeStory());
    // Reported once the dialog has been asked for, whether or not the player goes on to post.
    reportFeed("inviteCode");
}

void InviteDialog::open(const QString& dialog, Value params) {
    if (!_inviteData.exclude_ids.isEmpty())
        params.set("exclude_ids", _inviteData.exclude_ids);
    sdk().openDialog(dialog, params, {this, &InviteDialog::onAnswer});
}

void InviteDialog::onAnswer(const Value& answer) const {
    // The text "null" as an error counts as a cancel, so that test comes before the one for other
    // errors. Params without a recipient still report success, with an empty list.
    const QString error = answer["error"].toString();
    if (answer["params"].exists())
        _inviteData.callback(true, invitedIds(answer["params"].toString()).join(','),
                             answer["request"].toString());
    else if (answer["cancel"].exists() || error == u"null")
        _inviteData.callback(false, "cancel", {});
    else if (answer["error"].exists())
        _inviteData.callback(false, "error", error);
}

} // namespace cardora
