#pragma once

#include "features/activity/pages/PageDescriptor.h"
#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"

#include <deque>

namespace cardora {

/// The pages that the login reply lists for showing by themselves. Each check opens the first one a little
/// later; the queue advances when that page reports that it is done. The queue is the login's, as is a page
/// on its way.
class AutoPageQueue : public Owner {
public:
    /// Takes the login reply's list, which replaces whatever was left of the last login's.
    void refill(const QString& popList);
    void checkAutoHtmlPage();

private:
    struct Queued {
        int serial = 0;
        PageDescriptor page;
    };

    void open(int serial);
    void clear();

    LoginState<std::deque<Queued>> _pages;
    int _nextSerial = 0;
    /// The openings on their way, which a new list drops.
    Owner _pendingOpens;
};

} // namespace cardora
