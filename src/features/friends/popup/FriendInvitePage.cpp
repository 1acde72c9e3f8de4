/*
 * Builds the invite page from the channels on offer. The constructor creates a service for each
 * available channel once, and a service left null later means that its card is not shown. refresh
 * rebuilds the whole content from the current user data: in invite-code mode the player's code
 * comes first, then the social card, then the phone cards. The cards are given references to
 * services that the page owns.
 */
#include "features/friends/popup/FriendInvitePage.h"

#include "domain/Amount.h"
#include "features/friends/InviteChannels.h"
#include "features/friends/invites/EmailInviteService.h"
#include "features/friends/invites/FacebookInviteService.h"
#include "features/friends/invites/SMSInviteService.h"
#include "features/friends/popup/InviteItem.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/NineSliceImage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollContainer.h"
#include "ui/SlicedSkin.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr SlicedSkin CODE_BOX{"friend-invite-code-box", {10, 10, 4, 4}};
constexpr double GAP = 14;
constexpr double PADDING = 16;
constexpr double CODE_WIDTH = 480;
constexpr double CODE_ROW_HEIGHT = 48;
constexpr double CODE_BOX_WIDTH = 200;
constexpr double CODE_LABEL_GAP = 12;

QString text(const char* id, const auto&... args) {
    return Localization::getText(id, args...);
}

// The flag alone is not enough: the prompt and the card take their reward and level from
// inviteCodeReward, so without that field the ordinary texts are used.
bool isInviteCodeMode() {
    return userField("inviteNeedCode").toString() == u"1" && userField("inviteCodeReward").exists();
}

QString inviteReward() {
    return Amount::of(userField("inviteCodeReward")["inviteReward"]);
}

Value inviteLevel() {
    return userField("inviteCodeReward")["inviteLevel"];
}

} // namespace

// The channels are asked for here and not in refresh, so a change of locale or login types does
// not alter an existing page's cards.
FriendInvitePage::FriendInvitePage(QSizeF size) {
    if (InviteChannels::offersSocialNetwork())
        _social = std::make_unique<FacebookInviteService>();
    if (InviteChannels::offersPhone()) {
        _sms = std::make_unique<SMSInviteService>();
        _email = std::make_unique<EmailInviteService>();
    }
    _page = add<ScrollContainer>(Layout{.gap = layoutScale(GAP),
                                        .padding = paddingOf(0, layoutScale(PADDING)),
                                        .horizontalAlign = Align::Center});
    _page->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    _page->setSize(size);
}

// Defined in this file because deleting through a unique_ptr needs the complete type, which the
// service headers included above provide.
FriendInvitePage::~FriendInvitePage() = default;

void FriendInvitePage::refresh() {
    // Emptied first, or every refresh would add a second set of cards below the old ones.
    _page->content().removeChildren();
    if (_social) {
        if (isInviteCodeMode())
            addInviteCode();
        addSocialItem();
    }
    addPhoneItems();
    _page->setVerticalScrollPosition(0);
}

void FriendInvitePage::addInviteCode() {
    const auto block = make<Sprite>();
    const auto prompt =
        block->add<Label>(text("FRIEND.FRIEND_POPUP_INVITE_CODE_PROMPT_LABEL", inviteReward(), inviteLevel()),
                          textStyles().friendPageInviteFriendRewardPromptLabelTextFmt);
    // Wrapping has to come before the height is read below, as the number of lines decides where
    // the code row starts.
    prompt->wrapAt(layoutScale(CODE_WIDTH));

    // At scale 1 a prompt 60 high puts the row at 60 + 7 = 67. A label 20 high is then centred in
    // the 48 high row at 67 + 14 = 81.
    const double rowTop = prompt->height() + layoutScale(GAP / 2);
    const auto label = block->add<Label>(text("FRIEND.FRIEND_POPUP_MY_INVITE_CODE_LABEL"),
                                         textStyles().friendPageInviteFriendRewardPromptLabelTextFmt);
    label->setPosition(0, rowTop + (layoutScale(CODE_ROW_HEIGHT) - label->height()) / 2);
    // The box follows the label's measured width, so a longer translation pushes it right instead
    // of running into it.
    const QRectF box{label->width() + layoutScale(CODE_LABEL_GAP), rowTop, layoutScale(CODE_BOX_WIDTH),
                     layoutScale(CODE_ROW_HEIGHT)};
    CODE_BOX.addTo(*block, box);
    // The invite code is the player's own uid.
    const auto code =
        block->add<Label>(userField("uid").toString(), textStyles().friendPageInviteFriendMyUidLabelTextFmt);
    code->setName("inviteCode");
    placeIn(*code, box);
    _page->content().addChild(block);
}

// Dereferences _social, so it may be called only when that service exists; refresh checks this.
void FriendInvitePage::addSocialItem() {
    const InviteItem::Texts texts =
        isInviteCodeMode()
            ? InviteItem::Texts{text("FRIEND.INVITE_CODE_FACEBOOK_TITLE"),
                                text("FRIEND.INVITE_CODE_FACEBOOK_DESC", inviteReward(), inviteLevel())}
            : InviteItem::Texts{text("FRIEND.INVITE_FACEBOOK_TITLE"), text("FRIEND.INVITE_FACEBOOK_DESC")};
    // Neither branch above sets the third field of the texts; it is filled here from
    // inviteNeedCodeNew, apart from the mode that chose the wording.
    auto item = make<InviteItem>(
        "friend-invite-social",
        InviteItem::Texts{texts.title, texts.description, userField("inviteNeedCodeNew").toString() == u"1"},
        *_social);
    _page->content().addChild(item);
}

void FriendInvitePage::addPhoneItems() {
    if (_sms)
        _page->content().addChild(make<InviteItem>(
            "friend-invite-sms",
            InviteItem::Texts{text("FRIEND.INVITE_SMS_TITLE"), text("FRIEND.INVITE_SMS_DESC")}, *_sms));
    if (_email)
        _page->content().addChild(make<InviteItem>(
            "friend-invite-email",
            InviteItem::Texts{text("FRIEND.INVITE_EMAIL_TITLE"), text("FRIEND.INVITE_EMAIL_DESC")}, *_email));
}

} // namespace cardora
