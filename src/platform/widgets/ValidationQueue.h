#pragma once

#include "platform/core/Owner.h"

#include <vector>

namespace cardora {

class Control;

/// The controls that wait to be drawn. It is worked off before each paint, parents before their children.
class ValidationQueue : public Owner {
public:
    ValidationQueue();

    static ValidationQueue& instance();

    void add(Control& control);
    void validateAll();

private:
    std::vector<WeakRef<Control>> _waiting;
};

} // namespace cardora
