#pragma once

#include "domain/social/SocialInvite.h"
#include "features/social/actions/SocialAction.h"

namespace cardora {

/// Invites friends through one of the social network's own dialogs, and tells the asker whom it has reached.
class InviteDialog : public SocialAction {
public:
    /// A request to chosen friends who do not play yet, or a story that carries the player's invite code.
    enum class Kind { Request, InviteCode };

    InviteDialog(SocialNetworkExtension& sdk, Kind kind, const SocialInvite& invite)
        : SocialAction(sdk), _kind(kind), _inviteData(invite) {}

private:
    void perform() override;
    void open(const QString& dialog, Value params);
    void onAnswer(const Value& answer) const;

    Kind _kind;
    SocialInvite _inviteData;
};

} // namespace cardora
