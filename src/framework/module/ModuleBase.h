#pragma once

#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"

namespace cardora {

/// The controller of one feature: it owns the feature's requests and state, listens on the bus and writes the
/// model. It is made before anything is on the screen and lives for the whole run.
class ModuleBase : public Owner {
public:
    /// Called once, when the start-up pictures are loaded. Listeners and watchers are added here.
    virtual void initialize() = 0;
};

} // namespace cardora
