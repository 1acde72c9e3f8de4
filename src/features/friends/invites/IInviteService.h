#pragma once

namespace cardora {

/// One way of inviting people to the game, started by a tap on its card.
class IInviteService {
public:
    virtual ~IInviteService() = default;
    virtual void invite() = 0;
};

} // namespace cardora
