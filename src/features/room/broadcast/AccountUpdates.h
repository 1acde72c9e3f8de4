#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Value.h"

namespace cardora {

class UserData;

/// Applies pushed changes of level and chips to the user record. A page that counts a win out to the player
/// gets to do so before the balance gives it away.
class AccountUpdates : public Owner {
public:
    static void levelUp(UserData& user, int level);
    void updateChips(UserData& user, const Value& update);

private:
    void applyHeldUpdate() const;

    Value _lastChipUpdate;
};

} // namespace cardora
