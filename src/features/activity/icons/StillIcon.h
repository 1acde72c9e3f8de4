#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// An activity's icon that is one picture, some design pixels below the icon's origin.
class StillIcon : public Sprite {
protected:
    StillIcon(const QString& picture, double top);
};

struct LotteryTicketIcon : StillIcon {
    LotteryTicketIcon() : StillIcon("act-icon-ticket-light", 12) {}
};

struct RewardCodeIcon : StillIcon {
    RewardCodeIcon() : StillIcon("act-icon-gift_collected", 4) {}
};

struct SignIcon : StillIcon {
    SignIcon() : StillIcon("main_sign_icon", 12) {}
};

} // namespace cardora
