#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// An activity's icon that is one picture, some design pixels below the icon's origin.
class StillIcon : public Sprite {
protected:
    StillIcon(const QString& picture, double top);
};

/// The scratch ticket's icon in the activity lists.
struct LotteryTicketIcon : StillIcon {
    LotteryTicketIcon() : StillIcon("act-icon-ticket-light", 12) {}
};

/// The icon of the entry at which the player redeems a reward code.
struct RewardCodeIcon : StillIcon {
    RewardCodeIcon() : StillIcon("act-icon-gift_collected", 4) {}
};

/// The daily sign-in's icon, whose entry only says that the activity is not open.
struct SignIcon : StillIcon {
    SignIcon() : StillIcon("main_sign_icon", 12) {}
};

} // namespace cardora
