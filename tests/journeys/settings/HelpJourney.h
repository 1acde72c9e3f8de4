#pragma once

#include "domain/CommandEventNames.h"
#include "features/settings/help/HelpPopUp.h"
#include "framework/FrameworkContext.h"
#include "tests/support/Journey.h"

#include <optional>

namespace cardora {

/// A journey through the help pop-up, whose last tab takes feedback.
class HelpJourney : public Journey {
protected:
    static inline const Query POP_UP = ofType<HelpPopUp>();

    /// Opens the pop-up as its event does, on that tab or on the one that it shows by itself.
    void open(std::optional<int> tab = {}) {
        context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, tab);
        waitFor(POP_UP);
        advance(1s);
    }

    void close() {
        pressBack();
        waitForNo(POP_UP);
    }
};

} // namespace cardora
