#pragma once

#include <QString>

namespace cardora {

/// Where the store opens: a page alone, a page with a local payment channel to select on it, or `{}` for the
/// page that was asked for last. A request for a page with a channel chooses its tab only when it names both:
/// without a channel it opens where the store was asked to open last.
struct StoreRequest {
    static constexpr char CHIPS_PAGE[] = "STORE_POP_UP_CHIPS_PAGE";
    static constexpr char VX_PAGE[] = "STORE_POP_UP_VX_PAGE";
    static constexpr char PROPS_PAGE[] = "STORE_POP_UP_PROPS_PAGE";
    static constexpr char VIP_PAGE[] = "STORE_POP_UP_VIP_PAGE";
    static constexpr char OWNER_PROPS_PAGE[] = "STORE_POP_UP_OWNER_PROPS_PAGE";
    static constexpr char BUY_HISTORY_PAGE[] = "STORE_POP_UP_BUY_HISTORY_PAGE";

    QString page;

    /// The channel id (`stab`) of the local payment channel to select; empty for none.
    QString type;

    /// Asked for as a page with a channel, as web pages and activities ask.
    bool withChannel = false;
};

} // namespace cardora
