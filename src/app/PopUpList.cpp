#include "app/Registrations.h"

namespace cardora {

void registerPopUps() {
    // TODO(ui): start UIControl, DefaultPopUp, CommonPagePopUp and NewerTipManager, in this order.
    // The features' factories for the hub follow here, one line each.
}

} // namespace cardora
