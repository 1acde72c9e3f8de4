#pragma once

#include "domain/Amount.h"

#include <QString>

namespace cardora {

struct FriendVO;

/// What the friend window's wide button says of a friend: where the friend is, and whether the button follows
/// the friend to the table, calls a long-absent friend back on the phone, or does nothing.
struct TrackButtonState {
    enum class Action { None, Track, CallBack };

    QString status;
    QString label;
    Action action = Action::None;

    [[nodiscard]] bool isEnabled() const { return action != Action::None; }

    /// `callbackReward` is what the server pays for a friend called back.
    [[nodiscard]] static TrackButtonState of(const FriendVO& person, Amount callbackReward);
};

} // namespace cardora
