#pragma once

#include "framework/module/ModuleBase.h"

namespace cardora {

/// Carries the player's messages to the staff, and keeps the list of them.
class SystemModule : public ModuleBase {
public:
    void initialize() override;
};

} // namespace cardora
