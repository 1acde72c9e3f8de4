#pragma once

#include "platform/core/Owner.h"

namespace cardora {

/// What the `ServiceLocator` hands out. A service lives for the whole run.
class IService : public Owner {
public:
    /// Called once, when the service is first asked for.
    virtual void initialize() {}
};

} // namespace cardora
