#pragma once

#include "domain/store/CashDiscount.h"

namespace cardora {

/// The store's limited-time offer to a player who went broke, as the server last told it. The store counts
/// its `info.expire` down once a second, and the product rows follow it.
struct CashOffer {
    static constexpr int NONE = 0;
    static constexpr int RUNS = 1;

    [[nodiscard]] static CashOffer from(const Value& reply) {
        return {reply["ret"].toInt(), CashDiscount::from(reply["info"])};
    }

    int ret = NONE;
    CashDiscount info;

    /// An offer whose time has run out is over, whatever the server said.
    [[nodiscard]] bool isRunning() const { return ret == RUNS && info.expire > 0; }
};

} // namespace cardora
