#pragma once

#include "platform/core/Signal.h"

namespace cardora {

/// Runs functions when the application goes to the background and when it comes back.
/// Adding one twice keeps one, and one that throws does not stop the rest.
class AppStatusChangeHandlers : public Owner {
public:
    static AppStatusChangeHandlers& instance();

    AppStatusChangeHandlers();

    void addToActivateHandlers(const Callback<>& handler) { _activateHandlers.add(handler); }
    void addToDeactivateHandlers(const Callback<>& handler) { _deactivateHandlers.add(handler); }

private:
    Signal<> _activateHandlers;
    Signal<> _deactivateHandlers;
};

} // namespace cardora
