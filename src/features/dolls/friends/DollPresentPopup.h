#pragma once

#include "features/dolls/friends/DollFriendPopup.h"

namespace cardora {

/// Gives the doll to the marked friends.
class DollPresentPopup : public DollFriendPopup {
public:
    DollPresentPopup();

protected:
    void onOpening() override;
    void onRefusal(const QString& text) override;
    Ref<List<Ref<FriendVO>>> makeList() const override;
};

} // namespace cardora
