/*
 * Closes a pop-up by taking it off its parent; the manager's list decides whether it is open.
 */
#include "platform/widgets/PopUp.h"

#include "platform/widgets/PopUpManager.h"

namespace cardora {

void PopUp::dismiss() {
    removeFromParent();
}

bool PopUp::isOpen() const {
    return popUpManager().isPopUp(*this);
}

} // namespace cardora
