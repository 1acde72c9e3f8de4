#pragma once

#include "devserver/features/Mailbox.h"

namespace cardora {

/// Letters as the servers send them, for a journey whose player must find some in the mailbox.

/// The house's welcome, greeting the account by its nick, with 100,000 chips and a tournament ticket.
[[nodiscard]] devserver::Mail welcomeLetter(const devserver::Account& to);

/// A friend's letter that brings a rose.
[[nodiscard]] devserver::Mail roseFrom(const devserver::Account& sender);

/// The house's notice of a maintenance at "02:00 ngày mai", read already.
[[nodiscard]] devserver::Mail maintenanceNotice();

} // namespace cardora
