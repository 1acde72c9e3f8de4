#pragma once

#include "ui/popups/DefaultPopUp.h"

namespace cardora {

/// The rules of the doll collection.
class DollCollectHelpPopup : public DefaultPopUp {
public:
    DollCollectHelpPopup();

    void show() { open(); }
    void hide() { removeFromParent(); }

protected:
    void initialize() override;
};

} // namespace cardora
