#pragma once

#include "features/friends/invites/IInviteService.h"

namespace cardora {

/// Opens the phone's messages with an invitation written out; nothing happens on a phone that cannot.
class SMSInviteService : public IInviteService {
public:
    void invite() override;
};

} // namespace cardora
