#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace cardora {

class EmailInviteService;
class FacebookInviteService;
class SMSInviteService;
class ScrollContainer;

/// The friend window's page of ways to invite new friends: the player's invite code where the server asks for
/// one, then the social network, the phone's messages and its mail, as far as this device offers them.
class FriendInvitePage : public Sprite {
public:
    /// In screen pixels.
    explicit FriendInvitePage(QSizeF size);
    ~FriendInvitePage() override;

    /// Writes the page for the player who is logged in now: the code and the rewards are that player's.
    void refresh();

private:
    void addInviteCode();
    void addSocialItem();
    void addPhoneItems();

    std::unique_ptr<FacebookInviteService> _social;
    std::unique_ptr<SMSInviteService> _sms;
    std::unique_ptr<EmailInviteService> _email;
    Ref<ScrollContainer> _page;
};

} // namespace cardora
