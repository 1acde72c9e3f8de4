#pragma once

#include "features/friends/invites/IInviteService.h"

namespace cardora {

/// Opens the phone's mail with an invitation's subject and text filled in; nothing happens on a phone that
/// cannot.
class EmailInviteService : public IInviteService {
public:
    void invite() override;
};

} // namespace cardora
