#pragma once

#include "features/friends/data/FriendDataProvider.h"
#include "framework/module/ModuleBase.h"

namespace cardora {

class FriendPopUp;

/// Keeps the player's friend list: loads it after each login and whenever a screen asks, takes a loaded list
/// as fresh for a while, publishes it, and opens the friend window.
class FriendModule : public ModuleBase {
public:
    void initialize() override;

    /// Asks for the list unless a fresh one is at hand or a request is on its way.
    void requestRefresh();

private:
    void getCallback(const QString& reply);
    void onLoadFailed();
    void openPopUp();
    void onLogout();

    Ref<FriendPopUp> _popUp;
    FriendDataProvider _provider;
};

} // namespace cardora
