#pragma once

namespace cardora {

/// Asks the main CGI for the balances, which a push lost with its link may have changed, and shows them.
/// The answer belongs to the login that asked; servers that no longer hold its key end the login instead,
/// with their words on the login screen.
void askForBalanceAgain();

} // namespace cardora
