#pragma once

#include "platform/core/Value.h"

namespace cardora {

/// A discount on chips that the server holds for a player who has gone broke.
struct CashDiscount {
    /// From the `info` of the server's reply.
    [[nodiscard]] static CashDiscount from(const Value& info) {
        return {info["discount"].toInt(), info["expire"].toInt(), info["detail"]};
    }

    /// In percent.
    int discount = 0;

    /// The seconds left at the time of the reply.
    int expire = 0;

    Value detail;
};

} // namespace cardora
