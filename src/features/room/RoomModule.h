#pragma once

#include "framework/module/ModuleBase.h"

namespace cardora {

/// Owns the three links and decides when they open and close. The table's screens never hold a link: they
/// raise events, and the module's parts turn those into requests.
class RoomModule : public ModuleBase {
public:
    RoomModule();
    ~RoomModule() override;

    void initialize() override;

private:
    struct Parts;

    void userLoginHandler();
    void userLogoutHandler();
    void appDeactivateHandler();
    void appSuspendHandler();
    void appActivateHandler();
    void onPendingInvitation(const QString& reply);

    std::unique_ptr<Parts> _parts;
    bool _isSuspend = false;

    /// The player was at a table when the application was suspended.
    bool _needReconnect = false;
};

} // namespace cardora
