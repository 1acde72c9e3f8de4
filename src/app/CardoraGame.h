#pragma once

#include "framework/entry/GameBase.h"

namespace cardora {

/// The game's root. It sets up all that needs the loaded pictures: theme, fonts, screens and pop-ups.
class CardoraGame : public GameBase {
protected:
    void initialize(ScreenNavigator& navigator) override;
    void afterInitialize(ScreenNavigator& navigator) override;
};

} // namespace cardora
