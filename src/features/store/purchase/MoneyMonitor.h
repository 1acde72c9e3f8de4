#pragma once

#include "platform/core/Timeout.h"

namespace cardora {

/// Follows the player's balances after a delivered purchase: asks for them every few seconds, a limited
/// number of times, until the server's differ from those shown, and then shows the server's. Its requests
/// and waits belong to the login, since the balances of one login tell nothing of the next.
class MoneyMonitor : public Owner {
public:
    /// Starts counting again from the balances shown now.
    void start();

private:
    void check();
    void onBalances(const QString& reply);
    void checkLater();

    int _checksLeft = 0;
    double _money = 0;
    double _mirrun = 0;
    Timeout _next;
};

} // namespace cardora
