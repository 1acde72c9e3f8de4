#pragma once

#include "domain/Lists.h"
#include "framework/task/LoginTime.h"
#include "ui/popups/DefaultPopUp.h"

namespace cardora {

struct FriendVO;
template <class Item>
class List;

/// Lists the player's friends, the easiest to reach first, for inviting them to the table. A friend who was
/// invited is locked for five minutes.
class RoomInviteFriendsPage : public DefaultPopUp {
public:
    RoomInviteFriendsPage();

    void showPopUp() { open(); }

protected:
    void initialize() override;
    void addToStageHandler() override;
    void removeFromStageHandler() override;

private:
    void showFriends();
    void lock(int uid);
    void showLocks();

    Timer _refreshTimer;
    Ref<List<Ref<FriendVO>>> _list;
};

} // namespace cardora
